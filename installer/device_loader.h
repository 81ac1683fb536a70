#pragma once
// The binding of the device loader library "ppcload.dll", which talks to the connected device:
// all seven functions must be exported. Released, it closes the connection it opened.

#include <cstdint>
#include <optional>
#include <string>

#include "installer/desktop.h"
#include "platform/system/shared_library.h"

namespace installer {

inline constexpr const char* kDeviceLoaderName = "ppcload.dll";
// Size of the buffer the loader fills with the processor type.
inline constexpr std::size_t kCpuTypeBytes = 260;

class DeviceLoader {
 public:
  DeviceLoader() = default;
  DeviceLoader(const DeviceLoader&) = delete;
  DeviceLoader& operator=(const DeviceLoader&) = delete;
  ~DeviceLoader() { Release(); }

  // Loads the library by its file name (the installer's folder first) and binds the seven names.
  bool Bind(const Desktop& desktop, const std::string& programFolder);
  // Load_Exit when Load_Init succeeded (the flag is cleared first), then the library is freed.
  void Release();

  // 0: connected (the initialised flag is set).
  std::int32_t Init();
  // The device's processor type, or nothing when the loader could not tell.
  std::optional<std::string> CpuType();
  bool AlreadyInstalled(const std::string& ceAppName);
  std::int32_t FreeSpace();
  std::int32_t Load(std::uint32_t window, const std::string& commandLine);
  // What the last Load could not do and where, from the optional export Load_LastProblem;
  // "" when the library does not tell.
  std::string LastProblem() const;

 private:
  std::optional<platform::SharedLibrary> library_;
  bool initialised_ = false;
  std::int32_t (*load_)(std::uint32_t, const char*) = nullptr;
  void (*loadExit_)() = nullptr;
  std::int32_t (*loadInit_)() = nullptr;
  std::int32_t (*pegCpuType_)(char*) = nullptr;
  std::int32_t (*pegFreeSpace_)() = nullptr;
  void* registerFileInfo_ = nullptr;  // must be there; never called
  std::int32_t (*alreadyInstalled_)(const char*) = nullptr;
  const char* (*lastProblem_)() = nullptr;  // optional
};

}  // namespace installer
