#pragma once
// The handheld shows one program at a time, each over the whole screen. Here every program has a
// window of its own, so a program started by another (the help viewer, the world clock) opens at
// the scale of the window it was started from, and when it ends its starter comes back to the
// front. Both travel in the environment a started program inherits.
#include <optional>
#include <string_view>

#include "platform/system/device_paths.h"

namespace ui {

// The scale of the window the program was started from, when there is one.
std::optional<int> StarterWindowScale();
// Tells the programs this one starts the scale of its window.
void AnnounceWindowScale(int scale);

// Tells the programs this one starts that it is `title` on the device (its running-instance
// announcement), so that they can hand the front back to it.
void AnnounceStarter(std::string_view title);
// Asks the program this one was started from, if any, to come to the front.
void ReturnToStarter(const platform::MachineRoot& device);

}  // namespace ui
