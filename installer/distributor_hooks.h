#pragma once
// The distributor's hook library named by the setup description: up to seven functions the
// installer calls at fixed points of a run. Each may be absent; an absent one has a default.

#include <cstdint>
#include <optional>
#include <string>

#include "installer/desktop.h"
#include "platform/system/shared_library.h"

namespace installer {

class DistributorHooks {
 public:
  // Binds the library found by its file name alone (the installer's folder first). True with
  // every hook absent when no library is named; false when the library cannot be loaded or
  // exports none of the seven names.
  bool Load(const Desktop& desktop, const std::string& programFolder, const std::string& libraryName);

  std::int32_t OnStartup(std::uint32_t window, std::int32_t servicesVersion) const;
  std::int32_t OnInstall(std::uint32_t window) const;
  // Absent: nothing, and the installer asks its own exit question.
  std::optional<std::int32_t> OnCancel(std::uint32_t window) const;
  // The text, copied at once; nothing when the hook is absent or returns none.
  std::optional<std::string> OnAbout() const;
  std::int32_t OnConnect(std::uint32_t window, const std::string& cpuType) const;
  // Absent: nothing, and the installer asks its own filter question.
  std::optional<std::int32_t> OnRegisterFilters(std::uint32_t window) const;
  std::int32_t OnFinish(std::uint32_t window, bool succeeded) const;

 private:
  using WindowHook = std::int32_t(std::uint32_t);
  using StartupHook = std::int32_t(std::uint32_t, std::int32_t);
  using AboutHook = const char*();
  using ConnectHook = std::int32_t(std::uint32_t, const char*);

  std::string name_;
  std::optional<platform::SharedLibrary> library_;
  StartupHook* onStartup_ = nullptr;
  WindowHook* onInstall_ = nullptr;
  WindowHook* onCancel_ = nullptr;
  AboutHook* onAbout_ = nullptr;
  ConnectHook* onConnect_ = nullptr;
  WindowHook* onRegisterFilters_ = nullptr;
  StartupHook* onFinish_ = nullptr;
};

}  // namespace installer
