/*
 * Loads the distributor's optional hook library and wraps each of its seven exports with a
 * fallback. An absent OnStartup, OnInstall, OnConnect or OnFinish returns 1. An absent OnCancel,
 * OnAbout or OnRegisterFilters returns nothing, so the caller asks its own question. Until Load
 * binds something, every wrapper gives its fallback.
 */
#include "installer/distributor_hooks.h"

namespace installer {

bool DistributorHooks::Load(const Desktop& desktop, const std::string& programFolder, const std::string& libraryName) {
  // The name is kept even when the library fails to load below.
  name_ = libraryName;
  // No name is not an error: every hook stays absent.
  if (libraryName.empty()) return true;
  platform::Result<platform::SharedLibrary> library = platform::SharedLibrary::OpenOnSearchPath(
      desktop.standIns, desktop.root, libraryName, LibrarySearchPath(programFolder));
  if (!library) return false;
  library_ = std::move(*library);
  // Each name resolves on its own; a missing export leaves its pointer null and its wrapper on the
  // fallback.
  onStartup_ = library_->FunctionNamed<StartupHook>("OnStartup");
  onInstall_ = library_->FunctionNamed<WindowHook>("OnInstall");
  onCancel_ = library_->FunctionNamed<WindowHook>("OnCancel");
  onAbout_ = library_->FunctionNamed<AboutHook>("OnAbout");
  onConnect_ = library_->FunctionNamed<ConnectHook>("OnConnect");
  onRegisterFilters_ = library_->FunctionNamed<WindowHook>("OnRegisterFilters");
  onFinish_ = library_->FunctionNamed<StartupHook>("OnFinish");
  // A library without any of the seven stays loaded until release, but binds nothing.
  return onStartup_ || onInstall_ || onCancel_ || onAbout_ || onConnect_ || onRegisterFilters_ || onFinish_;
}

std::int32_t DistributorHooks::OnStartup(std::uint32_t window, std::int32_t servicesVersion) const {
  return onStartup_ ? onStartup_(window, servicesVersion) : 1;
}

std::int32_t DistributorHooks::OnInstall(std::uint32_t window) const { return onInstall_ ? onInstall_(window) : 1; }

std::optional<std::int32_t> DistributorHooks::OnCancel(std::uint32_t window) const {
  if (!onCancel_) return std::nullopt;
  return onCancel_(window);
}

std::optional<std::string> DistributorHooks::OnAbout() const {
  if (!onAbout_) return std::nullopt;
  const char* text = onAbout_();
  if (text == nullptr) return std::nullopt;
  // The text is copied before returning, so the library's buffer need not outlive this call.
  return std::string(text);
}

std::int32_t DistributorHooks::OnConnect(std::uint32_t window, const std::string& cpuType) const {
  return onConnect_ ? onConnect_(window, cpuType.c_str()) : 1;
}

std::optional<std::int32_t> DistributorHooks::OnRegisterFilters(std::uint32_t window) const {
  if (!onRegisterFilters_) return std::nullopt;
  return onRegisterFilters_(window);
}

std::int32_t DistributorHooks::OnFinish(std::uint32_t window, bool succeeded) const {
  // The flag reaches the library as 1 or 0, in the int32 parameter that StartupHook shares with
  // OnStartup's version.
  return onFinish_ ? onFinish_(window, succeeded ? 1 : 0) : 1;
}

}  // namespace installer
