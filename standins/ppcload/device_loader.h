#pragma once
// The device loader behind the library's seven exports: a connection to the device root, what
// the device reports, and Load, which carries out a distribution's load script onto it.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/system/device_paths.h"

namespace standins {

// Load's results. The installer knows 0 to 3, 6 to 8 and 10 by number and shows any other as an
// unknown error; Load never returns 2 (cancelled), as it asks nothing.
enum LoadStatus : std::int32_t {
  kLoadSucceeded = 0,
  kLoadNoRoom = 1,
  kLoadBadCommandLine = 3,  // also a load script that is not there
  kLoadBadDistribution = 4,  // the load script is malformed or a file it names is missing
  kLoadFileNotWritten = 5,
  kLoadDeviceGone = 6,
  kLoadFolderNotMade = 7,
  kLoadRegistryNotWritten = 8,
  kLoadBusy = 10,
};

inline constexpr std::size_t kCpuTypeBufferSize = 260;

class DeviceLoader {
 public:
  // `environment` names the device root (NOCTARIS_DEVICE_ROOT) and the desktop root
  // (NOCTARIS_DESKTOP_ROOT), whose paths the command line's script path is on.
  explicit DeviceLoader(platform::EnvironmentLookup environment) : environment_(std::move(environment)) {}

  // 0 once the device root is there; 1 when there is no device.
  std::int32_t Init();
  void Exit() { device_.reset(); }

  // The processor type as a zero-terminated text in a buffer of kCpuTypeBufferSize bytes;
  // false when not connected.
  bool CpuType(char* buffer) const;
  bool AlreadyInstalled(std::string_view application) const;
  // Free bytes, at most the largest signed 32-bit number so the caller's comparison holds.
  std::int32_t FreeSpace() const;
  // Carries out the load script; problems are also written to `messages`.
  std::int32_t Load(std::string_view commandLine, std::ostream& messages) const;

 private:
  const platform::MachineRoot* Connected() const;

  platform::EnvironmentLookup environment_;
  std::optional<platform::MachineRoot> device_;
};

}  // namespace standins
