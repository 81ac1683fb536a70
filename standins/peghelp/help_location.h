#pragma once
// Where help is read from: a help file of the device and an anchor in it, as the
// command line ("NX2000.htp#Main_Contents") and links ("#Goto", "Other.htp#x") name them.
#include <string>
#include <string_view>

#include "platform/system/device_paths.h"
#include "platform/system/status.h"

namespace help {

struct HelpLocation {
  std::string file;    // device file name ("NX2000.htp") or device path ("\Windows\NX2000.htp")
  std::string anchor;  // empty: the top of the file
};

// A target as written; a target without a file part ("#x") stays in currentFile.
HelpLocation ResolveHelpTarget(std::string_view target, std::string_view currentFile);

// Targets that leave the help (web addresses, mail) have a scheme: "http:", "mailto:".
bool IsOutsideHelp(std::string_view target);

// Help files are kept in the device's \Windows folder; a name starting with a
// backslash is a whole device path. Names compare case-insensitively, as on the device.
std::string HelpFileDevicePath(std::string_view file);

// The file's text, refused when larger than the help parser reads.
platform::Result<std::string> ReadHelpFile(const platform::MachineRoot& device, std::string_view file);

}  // namespace help
