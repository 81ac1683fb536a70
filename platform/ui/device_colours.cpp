/*
 * Points the system colours at the device's colours and, when they carry the red tint, installs a
 * screen filter mapping the screen to red shades.
 */
#include "platform/ui/device_colours.h"

#include "platform/gfx/red_shades.h"
#include "platform/system/device_system_colours.h"
#include "platform/ui/system_colours.h"

namespace ui {

void PaintWithDeviceColours(WindowSystem& system, const platform::SystemColours& colours) {
  SetSystemColourSource(&colours);
  if (platform::IsRedTint(colours)) system.SetScreenFilter([](gfx::Surface& screen) { gfx::MapToRedShades(screen); });
}

}  // namespace ui
