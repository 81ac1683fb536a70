#include "platform/system/shared_library.h"

#include <dlfcn.h>

#include <utility>

#include "platform/system/ascii_case.h"

namespace platform {

Result<SharedLibrary> SharedLibrary::Open(const std::filesystem::path& hostFile) {
  // Resolve every symbol now, so a library with missing dependencies fails here, not mid-call.
  void* handle = ::dlopen(hostFile.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror is read right after the failure, before another dl call can replace its message.
    const char* reason = ::dlerror();
    return Status::Failure(StatusCode::IoError,
                           "could not load library " + hostFile.string() + ": " + (reason ? reason : "unknown error"));
  }
  return SharedLibrary(handle, hostFile);
}

Result<SharedLibrary> SharedLibrary::OpenMachineLibrary(const StandInTable& standIns, const MachineRoot& root,
                                                        std::string_view machineName) {
  Result<std::filesystem::path> host = FindStandIn(standIns, root, machineName, ".dll");
  if (!host) return host.status;
  return Open(*host);
}

Result<SharedLibrary> SharedLibrary::OpenOnSearchPath(const StandInTable& standIns, const MachineRoot& root,
                                                      std::string_view fileName,
                                                      const std::vector<std::string>& searchFolders) {
  // Refusing separators, the drive colon and ".." keeps the name from reaching outside the search
  // folders.
  if (fileName.empty() || fileName.find_first_of("\\/:") != std::string_view::npos || fileName == "..")
    return Status::Failure(StatusCode::InvalidPath, "\"" + std::string(fileName) + "\" is not a plain library file name");
  for (const StandIn& standIn : standIns) {
    if (EqualsIgnoringCase(standIn.machineName, fileName)) return Open(standIn.hostFile);
  }
  for (const std::string& folder : searchFolders) {
    // Folders are tried in order, each with every candidate name; a failed mapping or a
    // non-regular file skips to the next.
    for (const std::string& name : HostLibraryFileNames(fileName)) {
      Result<std::filesystem::path> host = MapToHost(root, folder + "\\" + name);
      std::error_code error;
      if (host && std::filesystem::is_regular_file(*host, error)) return Open(*host);
    }
  }
  return Status::Failure(StatusCode::NotFound, "\"" + std::string(fileName) + "\" is not in any folder of the library search");
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), hostFile_(std::move(other.hostFile_)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
  // The self-move guard keeps the object from closing its own handle and then holding it.
  if (this != &other) {
    if (handle_ != nullptr) ::dlclose(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
    hostFile_ = std::move(other.hostFile_);
  }
  return *this;
}

SharedLibrary::~SharedLibrary() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

void* SharedLibrary::Symbol(const std::string& name) const {
  // Null for a moved-from object or a symbol the library lacks.
  return handle_ == nullptr ? nullptr : ::dlsym(handle_, name.c_str());
}

}  // namespace platform
