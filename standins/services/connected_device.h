#pragma once
// The handheld the desktop device services talk to. It is the device root that noctaris uses,
// found the same way: a command-line value where a program has one, else NOCTARIS_DEVICE_ROOT,
// else the default folder. The device counts as connected while its root folder exists; a root
// that was never made is a device that is not there.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/device_paths.h"
#include "platform/system/registry_tree.h"
#include "platform/system/status.h"

namespace standins {

// The device root, connected or not; fails only when no folder can be named at all.
platform::Result<platform::MachineRoot> LocateDevice(const std::optional<std::string>& commandLineValue,
                                                     const platform::EnvironmentLookup& environment);
bool IsConnected(const platform::MachineRoot& device);

// The device's registry as stored, for questions; a missing or unreadable file reads as empty and
// is left as it is (changes go through platform::Registry).
platform::RegistryTree ReadDeviceRegistry(const platform::MachineRoot& device);

// The value of a key path ("Software\Apps\x") below a root of a registry, if it is there.
const platform::RegistryValue* FindRegistryValue(const platform::RegistryTree& tree, platform::RegistryRoot root,
                                                 std::string_view keyPath, std::string_view valueName);

// Settings of the emulated device, in its registry below HKEY_LOCAL_MACHINE.
inline constexpr std::string_view kEmulationKey = "Hardware\\Emulation";
inline constexpr std::string_view kProcessorTypeValue = "ProcessorType";  // string
inline constexpr std::string_view kStorageBytesValue = "StorageBytes";    // dword

// The device's processor type, lower-case: the ProcessorType setting when the device has one,
// else the host's processor (the emulated device runs the host's programs).
std::string DeviceProcessorType(const platform::MachineRoot& device);

// Bytes free on the device: what the host file system holding the root has available, and no
// more than the StorageBytes setting minus what the device's files and folders take, when it is set.
std::uint64_t DeviceFreeBytes(const platform::MachineRoot& device);

// What the files and folders below the device root take: whole blocks each.
std::uint64_t DeviceUsedBytes(const platform::MachineRoot& device);

// The device's storage gives room in whole blocks: a file of one byte takes a block.
inline constexpr std::uint64_t kDefaultBlockBytes = 4096;
std::uint64_t DeviceBlockBytes(const platform::MachineRoot& device);
// `bytes` rounded up to whole blocks of `blockBytes`.
std::uint64_t WholeBlocks(std::uint64_t bytes, std::uint64_t blockBytes);

// Applications the device knows as installed: HKEY_LOCAL_MACHINE\Software\Apps\<name> with
// Installed = 1 and InstallDir, written by either installation channel.
inline constexpr std::string_view kApplicationsKey = "Software\\Apps";
bool IsApplicationInstalled(const platform::MachineRoot& device, std::string_view application);

}  // namespace standins
