#include "standins/services/install_onto_device.h"

#include <filesystem>
#include <optional>

#include "platform/system/file_system.h"
#include "platform/system/registry.h"
#include "standins/services/connected_device.h"
#include "standins/services/device_lock.h"
#include "standins/services/registry_file.h"

namespace standins {
namespace {

namespace fs = std::filesystem;

std::string ParentFolder(const std::string& devicePath) {
  const std::size_t separator = devicePath.find_last_of("\\/");
  return separator == 0 || separator == std::string::npos ? "\\" : devicePath.substr(0, separator);
}

std::string AtLine(int line) { return "line " + std::to_string(line) + ": "; }

// A file or shortcut the script will write, read and placed before anything is changed.
struct PlannedWrite {
  std::string devicePath;
  std::string bytes;
  bool executable = false;
};

void MakeRunnable(const platform::MachineRoot& device, const std::string& devicePath) {
  const platform::Result<fs::path> host = platform::MapToHost(device, devicePath);
  std::error_code ignored;
  if (host)
    fs::permissions(*host, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ignored);
}

class Installation {
 public:
  Installation(const platform::MachineRoot& device, const InstallRequest& request) : device_(device), request_(request) {}

  InstallReport Run() {
    if (!IsConnected(device_)) return Fail(InstallFailure::DeviceGone, "no device is connected at " + device_.hostFolder.string());
    DeviceLock lock(device_);
    if (!lock.Held()) return Fail(InstallFailure::Busy, "another installation is writing to the device");
    if (!Plan() || !CheckRoom() || !CheckRegistry()) return report_;
    if (platform::Status made = platform::CreateFolder(device_, request_.installDir); !made)
      return Fail(InstallFailure::FolderNotMade, made.message);
    for (std::size_t i = 0; i < request_.steps.size(); ++i)
      if (!Take(request_.steps[i], writes_[i])) return report_;
    RecordApplication();
    if (batch_)
      if (platform::Status saved = batch_->Commit(); !saved && report_.problem.empty())
        Fail(InstallFailure::RegistryNotWritten, saved.message);
    return report_;
  }

 private:
  InstallReport Fail(InstallFailure failure, std::string problem) {
    report_.failure = failure;
    report_.problem = std::move(problem);
    return report_;
  }

  bool Plan() {
    writes_.resize(request_.steps.size());
    const fs::path registryFile = device_.hostFolder / platform::kRegistryFileName;
    for (std::size_t i = 0; i < request_.steps.size(); ++i) {
      const InstallStep& step = request_.steps[i];
      std::optional<PlannedWrite>& write = writes_[i];
      if (const auto* file = std::get_if<FileStep>(&step.action)) {
        platform::Result<SourceFile> source = request_.sources(file->source);
        if (!source) {
          Fail(InstallFailure::MissingSource, AtLine(step.line) + source.status.message);
          return false;
        }
        write = PlannedWrite{DevicePathIn(request_.installDir, file->path), std::move(source->bytes), source->executable};
      } else if (const auto* shortcut = std::get_if<ShortcutStep>(&step.action)) {
        write = PlannedWrite{DevicePathIn(request_.installDir, shortcut->path),
                             ShortcutText(DevicePathIn(request_.installDir, shortcut->target)), false};
      }
      if (!write) continue;
      const platform::Result<fs::path> host = platform::MapToHost(device_, write->devicePath);
      if (!host || *host == registryFile) {
        Fail(InstallFailure::FileNotWritten,
             AtLine(step.line) + (host ? "the device's registry is not a file to replace" : host.status.message));
        return false;
      }
      std::error_code error;
      const std::uintmax_t existing = fs::is_regular_file(*host, error) ? fs::file_size(*host, error) : 0;
      if (write->bytes.size() > existing) report_.bytesNeeded += write->bytes.size() - existing;
    }
    return true;
  }

  bool CheckRoom() {
    const std::uint64_t free = DeviceFreeBytes(device_);
    if (report_.bytesNeeded <= free) return true;
    Fail(InstallFailure::NoRoom, "the application needs " + std::to_string(report_.bytesNeeded) +
                                     " bytes and the device has " + std::to_string(free) + " bytes free");
    return false;
  }

  // Every installation records itself in the device registry, so one that cannot be read stops it
  // before anything is written (and is left as it is).
  bool CheckRegistry() {
    platform::Result<platform::RegistryTree> tree = ReadRegistryFile(device_.hostFolder / platform::kRegistryFileName);
    if (tree) return true;
    Fail(InstallFailure::RegistryNotWritten, "the device registry cannot be read: " + tree.status.message);
    return false;
  }

  bool MakeFolder(int line, const std::string& devicePath) {
    if (platform::Status made = platform::CreateFolder(device_, devicePath); !made) {
      Fail(InstallFailure::FolderNotMade, AtLine(line) + made.message);
      return false;
    }
    return true;
  }

  bool Take(const InstallStep& step, const std::optional<PlannedWrite>& write) {
    if (const auto* folder = std::get_if<FolderStep>(&step.action))
      return MakeFolder(step.line, DevicePathIn(request_.installDir, folder->path));
    if (const auto* registry = std::get_if<RegistryStep>(&step.action)) return WriteRegistry(step.line, *registry);
    if (!MakeFolder(step.line, ParentFolder(write->devicePath))) return false;
    if (platform::Status written = platform::WriteWholeFile(device_, write->devicePath, write->bytes); !written) {
      Fail(InstallFailure::FileNotWritten, AtLine(step.line) + written.message);
      return false;
    }
    if (write->executable) MakeRunnable(device_, write->devicePath);
    ++report_.filesWritten;
    return true;
  }

  platform::Registry* OpenRegistry() {
    if (!registry_) {
      registry_ = platform::Registry::Open(device_.hostFolder / platform::kRegistryFileName);
      batch_.emplace(*registry_);  // the installation's registry steps are saved together
    }
    if (registry_->LoadFailed()) {
      Fail(InstallFailure::RegistryNotWritten, "the device registry: " + registry_->LoadProblem());
      return nullptr;
    }
    return &*registry_;
  }

  bool SetRegistry(int line, platform::RegistryRoot root, const std::string& keyPath,
                   const std::optional<platform::RegistryValue>& value) {
    platform::Registry* registry = OpenRegistry();
    if (registry == nullptr) return false;
    platform::Status written = registry->CreateKey(root, keyPath);
    if (written && value) written = registry->SetValue(root, keyPath, value->name, value->data);
    if (!written) {
      Fail(InstallFailure::RegistryNotWritten, (line > 0 ? AtLine(line) : std::string()) + written.message);
      return false;
    }
    return true;
  }

  bool WriteRegistry(int line, const RegistryStep& step) { return SetRegistry(line, step.root, step.keyPath, step.value); }

  void RecordApplication() {
    const std::string key = std::string(kApplicationsKey) + "\\" + request_.application;
    const auto root = platform::RegistryRoot::LocalMachine;
    if (SetRegistry(0, root, key, platform::RegistryValue{"Installed", std::uint32_t{1}}))
      SetRegistry(0, root, key, platform::RegistryValue{"InstallDir", request_.installDir});
  }

  const platform::MachineRoot& device_;
  const InstallRequest& request_;
  InstallReport report_;
  std::vector<std::optional<PlannedWrite>> writes_;
  std::optional<platform::Registry> registry_;
  std::optional<platform::RegistryBatch> batch_;
};

}  // namespace

InstallReport InstallOntoDevice(const platform::MachineRoot& device, const InstallRequest& request) {
  return Installation(device, request).Run();
}

std::string ShortcutText(std::string_view target) {
  const std::string quoted = "\"" + std::string(target) + "\"";
  return std::to_string(quoted.size()) + "#" + quoted;
}

}  // namespace standins
