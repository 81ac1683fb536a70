#pragma once
// Libraries loaded at run time by machine name ("ppcload.dll", a distributor's hook library):
// the host shared library standing in for it (stand_ins.h) is opened with the dynamic loader,
// and its exported functions are looked up by name.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/device_paths.h"
#include "platform/system/stand_ins.h"
#include "platform/system/status.h"

namespace platform {

class SharedLibrary {
 public:
  // Opens a host library file.
  static Result<SharedLibrary> Open(const std::filesystem::path& hostFile);
  // Opens the stand-in or machine file for a machine library name (".dll" added when missing).
  static Result<SharedLibrary> OpenMachineLibrary(const StandInTable& standIns, const MachineRoot& root,
                                                  std::string_view machineName);

  // Opens a library named by file name alone, as the desktop's library search does: a stand-in
  // of that name first, then each folder of `searchFolders` (machine paths) in order, trying
  // every name of HostLibraryFileNames in each folder before the next folder.
  static Result<SharedLibrary> OpenOnSearchPath(const StandInTable& standIns, const MachineRoot& root,
                                                std::string_view fileName, const std::vector<std::string>& searchFolders);

  SharedLibrary(SharedLibrary&& other) noexcept;
  SharedLibrary& operator=(SharedLibrary&& other) noexcept;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();  // closes the library; functions taken from it are invalid afterwards

  // The exported symbol's address, or nullptr when the library does not export it.
  void* Symbol(const std::string& name) const;

  template <typename Function>
  Function* FunctionNamed(const std::string& name) const {
    return reinterpret_cast<Function*>(Symbol(name));
  }

  const std::filesystem::path& HostFile() const { return hostFile_; }

 private:
  SharedLibrary(void* handle, std::filesystem::path hostFile) : handle_(handle), hostFile_(std::move(hostFile)) {}
  void* handle_ = nullptr;
  std::filesystem::path hostFile_;
};

}  // namespace platform
