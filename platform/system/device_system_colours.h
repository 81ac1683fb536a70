#pragma once
// The system colours belong to the device, not to one program: a program that tints them (red
// mode) keeps them tinted for every program shown while it runs, and puts them back when it
// ends. Here each program runs in a process of its own, so the device's current set lives in a
// small file in the device's root folder, written by the program that changes it and read by
// the programs it starts.

#include <filesystem>
#include <string_view>

#include "platform/system/status.h"
#include "platform/system/system_colours.h"

namespace platform {

inline constexpr std::string_view kSystemColoursFileName = "system-colours.txt";

// The set stored in the device folder; the shell's own look when none is stored or the file
// cannot be read (a half-written or foreign file never tints a program).
SystemColours ReadDeviceSystemColours(const std::filesystem::path& deviceFolder);

// Stores the set (current and saved entries) for the device's other programs.
Status WriteDeviceSystemColours(const std::filesystem::path& deviceFolder, const SystemColours& colours);

// True when every current entry is a shade of pure red: the night-vision tint, under which a
// program shows nothing but shades of red.
bool IsRedTint(const SystemColours& colours);

}  // namespace platform
