/*
 * Presents the screen, then repeatedly drains every pending event and presents again after a batch
 * that had any, waiting up to 100 ms between batches; Quit, a handler returning false, or a wait
 * returning false ends it.
 */
#include "platform/host/window_loop.h"

namespace host {

namespace {
constexpr int kIdleWaitMs = 100;
}

void RunWindow(Host& host, const gfx::Surface& screen, const EventHandler& onEvent) {
    host.Present(screen);
    for (;;) {
        bool handled = false;
        while (auto event = host.PollEvent()) {
            if (event->kind == EventKind::Quit) return;
            if (onEvent && !onEvent(*event)) return;
            handled = true;
        }
        if (handled) host.Present(screen);
        if (!host.WaitForEvent(kIdleWaitMs)) return;
    }
}

}  // namespace host
