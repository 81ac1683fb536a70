/*
 * Answers questions about the emulated device from its root folder on the host: whether it is
 * there, what its registry holds, its processor type and how much room it has. Registry questions
 * read the whole file through ReadDeviceRegistry and then walk a key path with FindRegistryValue,
 * so each call reads the file anew and no state is kept between calls. Room is counted in whole
 * blocks of the host file system's fragment size: DeviceUsedBytes adds up files and folders
 * through WholeBlocks, and DeviceFreeBytes caps the host's available space by the StorageBytes
 * setting minus that sum.
 */
#include "standins/services/connected_device.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <algorithm>
#include <filesystem>

#include "platform/system/ascii_case.h"
#include "platform/system/registry.h"
#include "standins/services/registry_file.h"

namespace standins {

platform::Result<platform::MachineRoot> LocateDevice(const std::optional<std::string>& commandLineValue,
                                                     const platform::EnvironmentLookup& environment) {
  // The folder is not checked for existence here, so a located device may still be one that
  // IsConnected reports as absent.
  auto folder = platform::ResolveMachineRootFolder(platform::MachineKind::Device, commandLineValue, environment);
  if (!folder) return folder.status;
  return platform::MachineRoot{*folder, platform::MachineKind::Device};
}

bool IsConnected(const platform::MachineRoot& device) {
  std::error_code error;
  // The error_code overload keeps a missing or unreachable root from throwing; either case reads
  // as not connected.
  return std::filesystem::is_directory(device.hostFolder, error);
}

platform::RegistryTree ReadDeviceRegistry(const platform::MachineRoot& device) {
  platform::Result<platform::RegistryTree> tree = ReadRegistryFile(device.hostFolder / platform::kRegistryFileName);
  // A failed read gives an empty tree, in which every lookup finds nothing.
  return tree ? std::move(*tree) : platform::RegistryTree{};
}

const platform::RegistryValue* FindRegistryValue(const platform::RegistryTree& tree, platform::RegistryRoot root,
                                                 std::string_view keyPath, std::string_view valueName) {
  const std::optional<std::vector<std::string>> names = platform::SplitKeyPath(keyPath);
  // A key path that SplitKeyPath rejects finds nothing, the same as a missing key.
  if (!names) return nullptr;
  const platform::RegistryKey* key = &platform::RootKey(tree, root);
  for (const std::string& name : *names) {
    // Each name descends one level from the root key; the first name with no subkey ends the
    // search.
    key = platform::FindSubkey(*key, name);
    if (key == nullptr) return nullptr;
  }
  return platform::FindValue(*key, valueName);
}

std::string DeviceProcessorType(const platform::MachineRoot& device) {
  const platform::RegistryTree registry = ReadDeviceRegistry(device);
  const platform::RegistryValue* setting =
      FindRegistryValue(registry, platform::RegistryRoot::LocalMachine, kEmulationKey, kProcessorTypeValue);
  if (setting != nullptr) {
    // Only a non-empty string counts; a setting of another type, or an empty one, falls through to
    // the host's processor.
    if (const auto* text = std::get_if<std::string>(&setting->data); text && !text->empty())
      return platform::FoldAsciiCase(*text);
  }
  // The host's machine name from uname is folded to lower case, like the setting.
  utsname host{};
  ::uname(&host);
  return platform::FoldAsciiCase(host.machine);
}

std::uint64_t DeviceBlockBytes(const platform::MachineRoot& device) {
  struct statvfs storage {};
  // A failed statvfs or a zero fragment size gives kDefaultBlockBytes, so the block size the
  // counts use is never zero.
  if (::statvfs(device.hostFolder.c_str(), &storage) != 0 || storage.f_frsize == 0) return kDefaultBlockBytes;
  return storage.f_frsize;
}

std::uint64_t WholeBlocks(std::uint64_t bytes, std::uint64_t blockBytes) {
  // Example: 5000 bytes in blocks of 4096 gives (5000 + 4095) / 4096 = 2 blocks, 8192 bytes; 0
  // bytes stays 0.
  return blockBytes == 0 ? bytes : (bytes + blockBytes - 1) / blockBytes * blockBytes;
}

std::uint64_t DeviceUsedBytes(const platform::MachineRoot& device) {
  namespace fs = std::filesystem;
  const std::uint64_t block = DeviceBlockBytes(device);
  std::uint64_t used = 0;
  std::error_code error;
  // Folders that deny permission are skipped; any other error ends the walk with what was counted
  // so far.
  for (fs::recursive_directory_iterator it(device.hostFolder, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code sizeError;
    // Links count nothing, and the iterator's default options do not follow links to folders, so
    // their targets are not walked.
    if (it->is_symlink(sizeError)) continue;
    if (it->is_directory(sizeError)) {
      // Each folder below the root takes one block whatever it holds; the root itself is not
      // yielded by the iterator.
      used += block;
    } else if (it->is_regular_file(sizeError)) {
      const std::uintmax_t size = it->file_size(sizeError);
      if (!sizeError) used += WholeBlocks(size, block);
    }
  }
  return used;
}

std::uint64_t DeviceFreeBytes(const platform::MachineRoot& device) {
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(device.hostFolder, error);
  // When the host's space cannot be queried, the device counts as having nothing free.
  std::uint64_t free = error ? 0 : space.available;
  const platform::RegistryTree registry = ReadDeviceRegistry(device);
  const platform::RegistryValue* storage =
      FindRegistryValue(registry, platform::RegistryRoot::LocalMachine, kEmulationKey, kStorageBytesValue);
  if (storage != nullptr) {
    // A StorageBytes value that is not a dword is ignored.
    if (const auto* capacity = std::get_if<std::uint32_t>(&storage->data)) {
      const std::uint64_t used = DeviceUsedBytes(device);
      // Example: capacity 1,000,000, used 400,000 and 5,000,000 available on the host give
      // 600,000; use beyond the capacity gives 0.
      free = std::min<std::uint64_t>(free, *capacity > used ? *capacity - used : 0);
    }
  }
  return free;
}

bool IsApplicationInstalled(const platform::MachineRoot& device, std::string_view application) {
  // A name with a backslash would reach a deeper key than one below kApplicationsKey, so it is
  // refused.
  if (application.empty() || application.find('\\') != std::string_view::npos) return false;
  const platform::RegistryTree registry = ReadDeviceRegistry(device);
  const platform::RegistryValue* installed =
      FindRegistryValue(registry, platform::RegistryRoot::LocalMachine,
                        std::string(kApplicationsKey) + "\\" + std::string(application), "Installed");
  if (installed == nullptr) return false;
  const auto* flag = std::get_if<std::uint32_t>(&installed->data);
  // Only a nonzero dword marks an application installed; a string "1" does not.
  return flag != nullptr && *flag != 0;
}

}  // namespace standins
