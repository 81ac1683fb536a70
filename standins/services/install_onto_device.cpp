/*
 * Installs a script's steps onto the device all or nothing. Installation::Run checks that the
 * device is there, takes the DeviceLock, then plans: Plan, PlanFolder and PlanWrite map every
 * path, check that no file or folder is in the way, fetch the sources, keep the bytes of files to
 * be replaced and count the bytes needed. Room and registry are checked before anything is
 * written. Write then makes folders, stages files in an AtomicFileBatch and applies registry
 * steps, which are saved together by a RegistryBatch; files take their places in PlaceFiles, and
 * the registry is committed last in Run. On a failure after writing began, TakeBack undoes
 * registry changes, placed files and made folders, newest first, from what writing recorded.
 */
#include "standins/services/install_onto_device.h"

#include <filesystem>
#include <optional>
#include <set>

#include "platform/system/atomic_file.h"
#include "platform/system/file_system.h"
#include "platform/system/readable_file.h"
#include "platform/system/registry.h"
#include "standins/services/connected_device.h"
#include "standins/services/device_lock.h"
#include "standins/services/registry_file.h"

namespace standins {
namespace {

namespace fs = std::filesystem;

std::string ParentFolder(const std::string& devicePath) {
  const std::size_t separator = devicePath.find_last_of("\\/");
  // Example: "\Apps\x\a.exe" gives "\Apps\x"; "\a.exe" and a name with no separator both give the
  // device root "\".
  return separator == 0 || separator == std::string::npos ? "\\" : devicePath.substr(0, separator);
}

std::string AtLine(int line) { return line > 0 ? "line " + std::to_string(line) + ": " : std::string(); }

// A file the installation replaces is kept in memory until it has succeeded.
constexpr std::uintmax_t kMaxReplacedFileBytes = 256 * 1024 * 1024;

// A file or shortcut the script will write, read and placed before anything is changed, with
// what it replaces, so that a failed installation can put that back.
struct PlannedWrite {
  // Already joined with the install folder.
  std::string devicePath;
  // Filled in by PlanWrite once the device path maps.
  fs::path hostPath;
  std::string bytes;
  std::shared_ptr<platform::ReadableFile> source;  // copied instead of `bytes` when set
  bool executable = false;
  std::optional<std::string> replaced;  // the bytes of the file there before
  // Put back by TakeBack after the replaced bytes are restored.
  fs::perms replacedPermissions = fs::perms::none;
};

// A registry change made by the installation: a key it created (no value name) or a value it set,
// with the value's data before.
struct RegistryChange {
  platform::RegistryRoot root;
  std::string keyPath;
  // Unset for a key the installation created; for a value, an unset `previous` means it did not
  // exist, so TakeBack deletes it.
  std::optional<std::string> valueName;
  std::optional<platform::RegistryData> previous;
};

void MakeRunnable(const fs::path& host) {
  std::error_code ignored;
  // Adding keeps the existing bits; a failure is ignored, so it does not fail the installation.
  fs::permissions(host, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add,
                  ignored);
}

// The folders on the way to `host` (itself included) that are not there yet, outermost first.
std::vector<fs::path> MissingFolders(const fs::path& host, const fs::path& root) {
  std::vector<fs::path> missing;
  std::error_code error;
  // Stops at the device root, at a path with no relative part, or at the first folder that exists.
  // Example: for root/A/B/C with only root/A present, the result is root/A/B, then root/A/B/C.
  for (fs::path folder = host; folder != root && folder.has_relative_path() && !fs::exists(folder, error);
       folder = folder.parent_path())
    missing.insert(missing.begin(), folder);
  return missing;
}

// Installs all or nothing: it plans every step before writing (sources read, places checked,
// room counted in whole blocks), and when a step fails after writing began, it removes what it
// wrote and puts back what it replaced.
class Installation {
 public:
  // Keeps references to the device and request, so an Installation must not outlive them.
  Installation(const platform::MachineRoot& device, const InstallRequest& request) : device_(device), request_(request) {}

  InstallReport Run() {
    // Checked before the lock, which opens the root folder itself.
    if (!IsConnected(device_)) return Fail(InstallFailure::DeviceGone, "no device is connected at " + device_.hostFolder.string());
    DeviceLock lock(device_);
    // The lock is held until Run returns and the destructor closes it.
    if (!lock.Held()) return Fail(InstallFailure::Busy, "another installation is writing to the device");
    // These steps only read, so a failure here returns with nothing written and nothing to take
    // back.
    if (!Plan() || !CheckRoom() || !CheckRegistry()) return report_;
    // After a successful Write, batch_ is always set, since RecordApplication opens the registry.
    if (!Write()) {
      TakeBack();
    } else if (batch_) {
      // The registry steps are saved together, last; when that fails the files go as well.
      if (platform::Status saved = batch_->Commit(); !saved) {
        Fail(InstallFailure::RegistryNotWritten, saved.message);
        TakeBack();
      }
    }
    return report_;
  }

 private:
  // Returns the report so callers can return it in one step; a later failure overwrites an earlier
  // one's kind and message.
  InstallReport Fail(InstallFailure failure, std::string problem) {
    report_.failure = failure;
    report_.problem = std::move(problem);
    return report_;
  }

  bool Write() {
    // A fresh batch for each Write; TakeBack resets it.
    files_.emplace();
    if (!MakeFolder(0, request_.installDir)) return false;
    // writes_ has the same indexes as the steps, so each step gets its own plan; folder and
    // registry steps have none.
    for (std::size_t i = 0; i < request_.steps.size(); ++i)
      if (!Take(request_.steps[i], writes_[i])) return false;
    // Files take their places before the application is recorded, so the record is made only once
    // every file is in.
    return PlaceFiles() && RecordApplication();
  }

  // The files the steps staged take their places together, flushed to disk in one go.
  bool PlaceFiles() {
    const platform::Status placed = files_->Commit();
    // Replaced() counts the staged files, in staged_ order, that took their places; these are
    // recorded as written even when the commit failed, so TakeBack can undo them.
    for (std::size_t i = 0; i < files_->Replaced(); ++i) {
      const PlannedWrite& write = *staged_[i].write;
      writtenFiles_.push_back(&write);
      // Run bits are added after placing, on the file now in place.
      if (write.executable) MakeRunnable(write.hostPath);
      ++report_.filesWritten;
    }
    // The staged file at index Replaced() is the first that did not take its place, so its step's
    // line is reported.
    if (!placed) Fail(InstallFailure::FileNotWritten, AtLine(staged_[files_->Replaced()].line) + placed.message);
    return static_cast<bool>(placed);
  }

  // A folder must not be where a file goes, nor a file where a folder goes.
  bool CheckPlace(int line, const fs::path& host, const std::string& devicePath, bool folder) {
    std::error_code error;
    const fs::file_status status = fs::status(host, error);
    // Example: a file step aimed at an existing folder fails with FileNotWritten.
    if (fs::exists(status) && fs::is_directory(status) != folder) {
      Fail(folder ? InstallFailure::FolderNotMade : InstallFailure::FileNotWritten,
           AtLine(line) + devicePath + ": a " + (folder ? "file" : "folder") + " is in its place");
      return false;
    }
    // Walks the parents up to, but not including, the device root; a file in the place of a parent
    // fails as FolderNotMade even for a file step.
    for (fs::path above = host.parent_path(); above != device_.hostFolder && above.has_relative_path();
         above = above.parent_path()) {
      if (fs::exists(above, error) && !fs::is_directory(above, error)) {
        Fail(InstallFailure::FolderNotMade, AtLine(line) + devicePath + ": a file is in the place of the folder " +
                                                above.lexically_relative(device_.hostFolder).string());
        return false;
      }
    }
    return true;
  }

  bool PlanFolder(int line, const std::string& devicePath) {
    const platform::Result<fs::path> host = platform::MapToHost(device_, devicePath);
    if (!host) {
      Fail(InstallFailure::FolderNotMade, AtLine(line) + host.status.message);
      return false;
    }
    if (!CheckPlace(line, *host, devicePath, true)) return false;
    // A set, so a folder shared by many steps is counted once.
    for (const fs::path& folder : MissingFolders(*host, device_.hostFolder)) newFolders_.insert(folder.string());
    return true;
  }

  bool Plan() {
    writes_.resize(request_.steps.size());
    // Compared in PlanWrite, so no step can overwrite the device's registry file.
    const fs::path registryFile = device_.hostFolder / platform::kRegistryFileName;
    if (!PlanFolder(0, request_.installDir)) return false;
    for (std::size_t i = 0; i < request_.steps.size(); ++i) {
      const InstallStep& step = request_.steps[i];
      std::optional<PlannedWrite>& write = writes_[i];
      if (const auto* folder = std::get_if<FolderStep>(&step.action)) {
        if (!PlanFolder(step.line, DevicePathIn(request_.installDir, folder->path))) return false;
      } else if (const auto* file = std::get_if<FileStep>(&step.action)) {
        // Sources are fetched while planning, so a missing one fails before anything is written.
        platform::Result<SourceFile> source = request_.sources(file->source);
        if (!source) {
          Fail(InstallFailure::MissingSource, AtLine(step.line) + source.status.message);
          return false;
        }
        write = PlannedWrite{DevicePathIn(request_.installDir, file->path), {}, std::move(source->bytes), source->file,
                             source->executable, std::nullopt, fs::perms::none};
      } else if (const auto* shortcut = std::get_if<ShortcutStep>(&step.action)) {
        // The shortcut's target is also taken relative to the install folder.
        write = PlannedWrite{DevicePathIn(request_.installDir, shortcut->path), {},
                             ShortcutText(DevicePathIn(request_.installDir, shortcut->target)), nullptr, false,
                             std::nullopt, fs::perms::none};
      }
      // Registry steps have no plan; their failures show only while writing.
      if (write && !PlanWrite(step.line, *write, registryFile)) return false;
    }
    // Example: 3 new folders with blocks of 4096 add 12288 bytes.
    report_.bytesNeeded += newFolders_.size() * block_;
    return true;
  }

  bool PlanWrite(int line, PlannedWrite& write, const fs::path& registryFile) {
    const platform::Result<fs::path> host = platform::MapToHost(device_, write.devicePath);
    // The registry file is refused even when its path maps.
    if (!host || *host == registryFile) {
      Fail(InstallFailure::FileNotWritten,
           AtLine(line) + (host ? "the device's registry is not a file to replace" : host.status.message));
      return false;
    }
    write.hostPath = *host;
    if (!CheckPlace(line, *host, write.devicePath, false)) return false;
    // Only the parent's missing folders count, as the file itself is not a folder.
    for (const fs::path& folder : MissingFolders(host->parent_path(), device_.hostFolder)) newFolders_.insert(folder.string());
    std::error_code error;
    std::uint64_t existing = 0;
    if (fs::is_regular_file(*host, error)) {
      platform::Result<std::string> replaced = platform::ReadHostFile(*host, kMaxReplacedFileBytes);
      if (!replaced) {
        Fail(InstallFailure::FileNotWritten, AtLine(line) + write.devicePath +
                                                 ": the file there cannot be kept to put back: " + replaced.status.message);
        return false;
      }
      // Example: replacing a 5000-byte file (8192 counted) by one of 10000 bytes (12288) needs
      // 4096 more; a smaller replacement needs nothing, and its freed blocks are not subtracted.
      existing = WholeBlocks(replaced->size(), block_);
      write.replacedPermissions = fs::status(*host, error).permissions();
      write.replaced = std::move(*replaced);
    }
    // A source file's size comes from ReadableFile::Size, as its bytes are not held in memory.
    const std::uint64_t taken = WholeBlocks(write.source ? write.source->Size() : write.bytes.size(), block_);
    if (taken > existing) report_.bytesNeeded += taken - existing;
    return true;
  }

  bool CheckRoom() {
    const std::uint64_t free = DeviceFreeBytes(device_);
    // Needing exactly what is free is enough.
    if (report_.bytesNeeded <= free) return true;
    Fail(InstallFailure::NoRoom, "the application needs " + std::to_string(report_.bytesNeeded) +
                                     " bytes and the device has " + std::to_string(free) + " bytes free");
    return false;
  }

  // Every installation records itself in the device registry, so one that cannot be read stops it
  // before anything is written (and is left as it is).
  bool CheckRegistry() {
    // Read only to learn whether it can be read; writing goes through platform::Registry later.
    platform::Result<platform::RegistryTree> tree = ReadRegistryFile(device_.hostFolder / platform::kRegistryFileName);
    if (tree) return true;
    Fail(InstallFailure::RegistryNotWritten, "the device registry cannot be read: " + tree.status.message);
    return false;
  }

  bool MakeFolder(int line, const std::string& devicePath) {
    const platform::Result<fs::path> host = platform::MapToHost(device_, devicePath);
    // Taken before CreateFolder, so afterwards the ones that exist are the ones this call made;
    // they are recorded even when CreateFolder fails partway, so TakeBack removes them.
    const std::vector<fs::path> missing = host ? MissingFolders(*host, device_.hostFolder) : std::vector<fs::path>{};
    const platform::Status made = platform::CreateFolder(device_, devicePath);
    std::error_code error;
    for (const fs::path& folder : missing)
      if (fs::is_directory(folder, error)) madeFolders_.push_back(folder);
    if (!made) {
      Fail(InstallFailure::FolderNotMade, AtLine(line) + made.message);
      return false;
    }
    return true;
  }

  bool Take(const InstallStep& step, const std::optional<PlannedWrite>& write) {
    if (const auto* folder = std::get_if<FolderStep>(&step.action))
      return MakeFolder(step.line, DevicePathIn(request_.installDir, folder->path));
    if (const auto* registry = std::get_if<RegistryStep>(&step.action)) return WriteRegistry(step.line, *registry);
    // The file's parent folder is made first and recorded like any other made folder.
    if (!MakeFolder(step.line, ParentFolder(write->devicePath))) return false;
    const platform::Status staged = write->source ? files_->Copy(*write->source, write->hostPath)
                                                  : files_->Write(write->hostPath, write->bytes);
    if (!staged) {
      Fail(InstallFailure::FileNotWritten, AtLine(step.line) + staged.message);
      return false;
    }
    // Points into writes_, which is not resized after Plan, so the pointer stays valid.
    staged_.push_back(StagedWrite{step.line, &*write});
    return true;
  }

  platform::Registry* OpenRegistry() {
    if (!registry_) {
      // Opened on the first registry change; batch_ is bound to it.
      registry_ = platform::Registry::Open(device_.hostFolder / platform::kRegistryFileName);
      batch_.emplace(*registry_);  // the installation's registry steps are saved together
    }
    // Checked on every call, so each registry step after a failed load fails too.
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
    // The outermost key the step makes goes, with all below it, when the installation is taken back.
    const std::vector<std::string> names = platform::SplitKeyPath(keyPath).value_or(std::vector<std::string>{});
    std::string path;
    for (const std::string& name : names) {
      path += (path.empty() ? "" : "\\") + name;
      // Example: making A\B\C when only A exists records A\B; taking it back deletes A\B with C
      // below it. Every key below the first missing one is new as well, hence the break.
      if (!registry->KeyExists(root, path)) {
        registryChanges_.push_back(RegistryChange{root, path, std::nullopt, std::nullopt});
        break;
      }
    }
    platform::Status written = registry->CreateKey(root, keyPath);
    if (written && value) {
      // The data before is queried before the value is set; a failed query counts as no value
      // there.
      platform::Result<platform::RegistryData> previous = registry->QueryValue(root, keyPath, value->name);
      registryChanges_.push_back(RegistryChange{root, keyPath, value->name,
                                                previous ? std::optional(std::move(*previous)) : std::nullopt});
      written = registry->SetValue(root, keyPath, value->name, value->data);
    }
    if (!written) {
      Fail(InstallFailure::RegistryNotWritten, (line > 0 ? AtLine(line) : std::string()) + written.message);
      return false;
    }
    return true;
  }

  bool WriteRegistry(int line, const RegistryStep& step) { return SetRegistry(line, step.root, step.keyPath, step.value); }

  bool RecordApplication() {
    const std::string key = std::string(kApplicationsKey) + "\\" + request_.application;
    const auto root = platform::RegistryRoot::LocalMachine;
    // InstallDir is set only after Installed succeeds.
    return SetRegistry(0, root, key, platform::RegistryValue{"Installed", std::uint32_t{1}}) &&
           SetRegistry(0, root, key, platform::RegistryValue{"InstallDir", request_.installDir});
  }

  // Newest first: registry changes, then files (a replaced file gets its bytes and permissions
  // back), then the folders the installation made, where they are empty.
  void TakeBack() {
    files_.reset();  // the staged files that have not taken their places go
    std::vector<std::string> left;
    // Registry changes are undone only when the registry was opened and loaded.
    if (registry_ && registry_->LoadProblem().empty()) {
      for (auto change = registryChanges_.rbegin(); change != registryChanges_.rend(); ++change) {
        platform::Status undone;
        if (!change->valueName) {
          // A created key is deleted only while it is still there, since a later change's undoing
          // may already have removed it.
          if (registry_->KeyExists(change->root, change->keyPath))
            undone = registry_->DeleteKey(change->root, change->keyPath);
        } else if (change->previous) {
          undone = registry_->SetValue(change->root, change->keyPath, *change->valueName, *change->previous);
        } else if (registry_->KeyExists(change->root, change->keyPath)) {
          undone = registry_->DeleteValue(change->root, change->keyPath, *change->valueName);
        }
        if (!undone) left.push_back(undone.message);
      }
    }
    std::error_code error;
    for (auto write = writtenFiles_.rbegin(); write != writtenFiles_.rend(); ++write) {
      const PlannedWrite& file = **write;
      if (!file.replaced) {
        // std::filesystem::remove reports no error for a file that is already gone.
        fs::remove(file.hostPath, error);
        if (error) left.push_back(file.devicePath + ": " + error.message());
      } else if (platform::Status restored = platform::WriteWholeFile(device_, file.devicePath, *file.replaced); !restored) {
        left.push_back(restored.message);
      } else {
        fs::permissions(file.hostPath, file.replacedPermissions, fs::perm_options::replace, error);
      }
    }
    // Newest first, so inner folders go before outer ones; removing a folder that is not empty
    // fails and leaves it, and errors are ignored.
    for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) fs::remove(*folder, error);
    report_.filesWritten = 0;
    // Only the first thing that could not be undone is reported.
    report_.problem += left.empty() ? "; nothing of this installation is left on the device"
                                    : "; not everything could be taken back: " + left.front();
  }

  const platform::MachineRoot& device_;
  const InstallRequest& request_;
  // Declared after device_, so device_ is bound before this initializer reads it.
  const std::uint64_t block_ = DeviceBlockBytes(device_);
  InstallReport report_;
  std::vector<std::optional<PlannedWrite>> writes_;
  std::set<std::string> newFolders_;            // host folders the plan makes, each taking a block
  std::vector<fs::path> madeFolders_;           // in the order made
  struct StagedWrite {
    int line;
    const PlannedWrite* write;
  };
  // Optional so that TakeBack can drop the staged files; made in Write.
  std::optional<platform::AtomicFileBatch> files_;
  std::vector<StagedWrite> staged_;             // in the order of the batch
  // The plans of files that took their places, for TakeBack.
  std::vector<const PlannedWrite*> writtenFiles_;
  // In the order made; TakeBack undoes them in reverse.
  std::vector<RegistryChange> registryChanges_;
  std::optional<platform::Registry> registry_;
  // Declared after registry_, so it is destroyed first, while the registry it is bound to still
  // exists.
  std::optional<platform::RegistryBatch> batch_;
};

}  // namespace

InstallReport InstallOntoDevice(const platform::MachineRoot& device, const InstallRequest& request) {
  // The temporary Installation lives until Run returns, so its references to the arguments stay
  // valid.
  return Installation(device, request).Run();
}

std::string ShortcutText(std::string_view target) {
  const std::string quoted = "\"" + std::string(target) + "\"";
  // Example: "\Apps\x\a.exe" (13 characters) quoted is 15 characters, giving 15#"\Apps\x\a.exe".
  return std::to_string(quoted.size()) + "#" + quoted;
}

}  // namespace standins
