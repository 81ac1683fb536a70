#pragma once
#include <functional>

#include "platform/gfx/surface.h"
#include "platform/host/host.h"

namespace host {

// Called with each input event; returns false to end the loop.
using EventHandler = std::function<bool(const InputEvent&)>;

// Shows the screen and keeps it shown: presents it, hands every input event to
// onEvent (a null handler ignores them) and presents again after each batch, until
// the window is closed, onEvent returns false, or (headless) the input runs out.
void RunWindow(Host& host, const gfx::Surface& screen, const EventHandler& onEvent);

}  // namespace host
