#pragma once
// Installing one cabinet onto the device: its manifest member names the application, its folder
// on the device and the steps (an install script, install_script.h); the steps' files are the
// cabinet's other members.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/device_paths.h"

namespace standins {

inline constexpr std::string_view kManifestMemberName = "manifest.ld";
inline constexpr std::uintmax_t kMaxCabinetBytes = 256 * 1024 * 1024;
inline constexpr std::uint64_t kMaxUnpackedCabinetBytes = 512 * 1024 * 1024;

struct CabinetOutcome {
  bool installed = false;
  std::vector<std::string> lines;  // what was done, or why not, for a person
};

CabinetOutcome InstallCabinet(const platform::MachineRoot& device, std::string_view cabinetBytes);

}  // namespace standins
