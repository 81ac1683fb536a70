#pragma once
// The command line the installer hands the device loader's Load:
//
//   CPUTYPE "APPLICATION" "INSTALLDIR" REQUIREDBYTES "" "" "SCRIPT"
//
// the device's processor type, the application's name, its folder on the device, the bytes its
// files need, two fields this loader keeps unused, and the desktop path of the load script. A
// field in double quotes runs to the next double quote, blanks and backslashes included, because
// the installer puts the texts between quotes as they are.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/status.h"

namespace standins {

struct LoaderCommandLine {
  std::string cpuType;
  std::string application;
  std::string installDir;
  std::uint32_t requiredBytes = 0;
  std::string scriptPath;
};

// The fields, or Malformed naming what is wrong (count, a number, an unclosed quote).
platform::Result<LoaderCommandLine> ParseLoaderCommandLine(std::string_view commandLine);

}  // namespace standins
