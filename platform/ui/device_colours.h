#pragma once
// A program started on the device paints with the device's system colours as it finds them
// (platform/system/device_system_colours.h): tinted while the program that tinted them runs,
// and every pixel in red shades while they carry the night-vision tint, as that program shows.
#include "platform/system/system_colours.h"
#include "platform/ui/window_system.h"

namespace ui {

// `colours` must outlive the system's painting (the program's main keeps it).
void PaintWithDeviceColours(WindowSystem& system, const platform::SystemColours& colours);

}  // namespace ui
