#pragma once
// What every install script that parses promises the device services before they carry it out:
// its files come from the distribution's folder only, and its paths and keys stay on the device.
#include <cstdlib>
#include <string>
#include <variant>

#include "platform/system/device_paths.h"
#include "platform/system/registry_tree.h"
#include "standins/services/install_script.h"
#include "standins/services/plain_file_name.h"

namespace fuzz {

// A path is a device path by itself; placed in the installation folder it may grow too long,
// which carrying the script out refuses before it writes anything.
inline void CheckDevicePath(const std::string& installDir, const std::string& path) {
    if (path.empty()) std::abort();
    const std::string alone = path.front() == '\\' ? path : "\\" + path;
    if (!platform::SplitMachinePath(platform::MachineKind::Device, alone)) std::abort();
    const std::string onDevice = standins::DevicePathIn(installDir, path);
    if (onDevice.empty() || onDevice.front() != '\\') std::abort();
}

// A key path of plain names that only the registry's limits refuse (a name too long, too many
// levels): the device refuses it when the script is carried out, and takes the installation back.
inline bool RefusedByTheRegistryAlone(const std::string& keyPath) {
    std::size_t levels = 0, start = 0;
    bool overLong = false;
    while (start <= keyPath.size()) {
        std::size_t end = keyPath.find('\\', start);
        if (end == std::string::npos) end = keyPath.size();
        if (end == start || keyPath.find('\0', start) < end) return false;
        overLong = overLong || end - start > platform::kMaxRegistryKeyNameLength;
        ++levels;
        start = end + 1;
    }
    return overLong || levels > platform::kMaxRegistryKeyDepth;
}

inline void CheckInstallScript(const standins::InstallScript& script, const std::string& installDir) {
    int lastLine = 0;
    for (const standins::InstallStep& step : script.steps) {
        if (step.line <= lastLine) std::abort();
        lastLine = step.line;
        if (const auto* folder = std::get_if<standins::FolderStep>(&step.action)) {
            CheckDevicePath(installDir, folder->path);
        } else if (const auto* file = std::get_if<standins::FileStep>(&step.action)) {
            if (!standins::IsPlainFileName(file->source)) std::abort();
            CheckDevicePath(installDir, file->path);
        } else if (const auto* shortcut = std::get_if<standins::ShortcutStep>(&step.action)) {
            CheckDevicePath(installDir, shortcut->path);
        } else {
            const auto& registry = std::get<standins::RegistryStep>(step.action);
            if (const auto names = platform::SplitKeyPath(registry.keyPath)) {
                if (names->empty()) std::abort();
            } else if (!RefusedByTheRegistryAlone(registry.keyPath)) {
                std::abort();
            }
        }
    }
}

}  // namespace fuzz
