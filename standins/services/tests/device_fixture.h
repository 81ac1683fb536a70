/*
 * Gives each test a device root of its own in a temporary folder, with helpers that read a device
 * file, read a device registry value and set one. DeviceFile and DeviceValue only read.
 * SetDeviceValue opens the registry file, creates the key and sets the value, and fails the test
 * if either step fails. FilesInMemory serves named sources from a map.
 */
#pragma once
// A fresh device root in a temporary folder, with helpers to look at what lands on it.
#include <filesystem>
#include <map>
#include <string>

#include "platform/system/device_paths.h"
#include "platform/system/registry.h"
#include "platform/system/tests/temp_folder.h"
#include "standins/services/connected_device.h"
#include "standins/services/install_onto_device.h"

namespace standins::testing {

class DeviceFixture {
 public:
  DeviceFixture() { std::filesystem::create_directories(device.hostFolder); }

  // The text of a device file, or "(missing)".
  std::string DeviceFile(const std::string& devicePath) const {
    const auto host = platform::MapToHost(device, devicePath);
    // A path the device cannot map, or one that is not a regular file, reads as "(missing)".
    if (!host || !std::filesystem::is_regular_file(*host)) return "(missing)";
    return platform::testing::ReadHostText(*host);
  }

  std::optional<platform::RegistryData> DeviceValue(platform::RegistryRoot root, const std::string& key,
                                                    const std::string& name) const {
    const platform::RegistryTree tree = ReadDeviceRegistry(device);
    const platform::RegistryValue* value = FindRegistryValue(tree, root, key, name);
    // nullopt when the key or the value is absent.
    if (value == nullptr) return std::nullopt;
    return value->data;
  }

  void SetDeviceValue(const std::string& key, const std::string& name, platform::RegistryData data,
                      platform::RegistryRoot root = platform::RegistryRoot::LocalMachine) {
    platform::Registry registry = platform::Registry::Open(device.hostFolder / platform::kRegistryFileName);
    ASSERT_TRUE(registry.CreateKey(root, key));
    ASSERT_TRUE(registry.SetValue(root, key, name, std::move(data)));
  }

  // Declared before device, whose initializer uses temp's path; members are built in declaration
  // order.
  platform::testing::TempFolder temp;
  platform::MachineRoot device{temp.path() / "device", platform::MachineKind::Device};
};

// Sources kept in memory, as a cabinet keeps them.
inline SourceFiles FilesInMemory(std::map<std::string, SourceFile> files) {
  // Names are looked up exactly as map keys; any other name gives NotFound.
  return [files = std::move(files)](const std::string& name) -> platform::Result<SourceFile> {
    const auto it = files.find(name);
    if (it == files.end()) return platform::Status::Failure(platform::StatusCode::NotFound, "no file " + name);
    return it->second;
  };
}

}  // namespace standins::testing
