#pragma once
// Programs and libraries the emulated machines call but this system does not contain ("PegHelp.exe",
// "clock.exe", "ppcload.dll" ...) are host stand-ins. A table maps machine names to the host
// files standing in for them. A name is found by its whole machine path or by its file name
// alone, case-insensitively; a name not in the table is the machine's own file, if it exists.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/device_paths.h"
#include "platform/system/status.h"

namespace platform {

struct StandIn {
  std::string machineName;  // "PegHelp.exe" or "C:\Program Files\Windows CE Services\CEAppMgr.exe"
  std::filesystem::path hostFile;
};

using StandInTable = std::vector<StandIn>;

// A machine keeps its table in its root folder, one "machine name|host file" a line ("#" starts
// a comment line). "|" cannot occur in machine names, so the first one ends the name.
constexpr std::string_view kStandInTableFileName = "stand-ins.txt";
// A missing file is an empty table; a line without "|" or with an empty side is refused.
Result<StandInTable> LoadStandInTable(const std::filesystem::path& file);
Status SaveStandInTable(const std::filesystem::path& file, const StandInTable& table);

// The host file names a machine library may have, in the order they are tried: the name as
// written, then, for "NAME.dll" (any case), the host's usual "libNAME.so".
std::vector<std::string> HostLibraryFileNames(std::string_view machineName);

// The host file for a machine program or library. A name without an extension is tried with
// `defaultExtension` (".exe", ".dll") added, as the machines do.
Result<std::filesystem::path> FindStandIn(const StandInTable& table, const MachineRoot& root, std::string_view machineName,
                                          std::string_view defaultExtension);

}  // namespace platform
