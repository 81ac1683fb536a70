#include "platform/system/program_module.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/system/shared_library.h"

namespace platform {

namespace {

// The folder of the program or library holding this code.
std::filesystem::path FolderOfThisCode() {
  Dl_info info{};
  link_map* object = nullptr;
  std::error_code error;
  if (::dladdr1(reinterpret_cast<void*>(&FolderOfThisCode), &info, reinterpret_cast<void**>(&object),
                RTLD_DL_LINKMAP) != 0 &&
      object != nullptr && object->l_name != nullptr && object->l_name[0] != '\0') {
    return std::filesystem::weakly_canonical(object->l_name, error).parent_path();
  }
  // The program itself has no name in the loader's list; the link the kernel keeps resolves
  // the links it was started through (bin/noctaris -> lib/noctaris/noctaris).
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

Result<SharedLibrary> LoadProgramModule(const std::string& fileName) {
  const std::filesystem::path folder = FolderOfThisCode();
  const std::vector<std::filesystem::path> places = {folder / fileName, folder / "lib" / fileName};
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    if (std::filesystem::exists(place, error)) return SharedLibrary::Open(place);
  }
  // Found nowhere: the loader's own words for the first place.
  return SharedLibrary::Open(places.front());
}

}  // namespace

Result<void*> ProgramModuleFunction(const std::string& fileName, const std::string& functionName) {
  static std::mutex mutex;
  // Never destroyed: code and objects of a module may be in use until the very end.
  static auto* loaded = new std::map<std::string, SharedLibrary>();
  const std::lock_guard<std::mutex> lock(mutex);
  auto it = loaded->find(fileName);
  if (it == loaded->end()) {
    Result<SharedLibrary> module = LoadProgramModule(fileName);
    if (!module) return module.status;
    it = loaded->emplace(fileName, std::move(*module)).first;
  }
  void* function = it->second.Symbol(functionName);
  if (function == nullptr)
    return Status::Failure(StatusCode::NotFound,
                           it->second.HostFile().string() + " does not export " + functionName);
  return function;
}

}  // namespace platform
