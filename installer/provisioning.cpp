/*
 * Prepares a desktop root so that device services of a given generation are present. Provision
 * first resolves the host files it needs: the loader library always, and the Application Manager
 * program for generation 2 only. Only then does it change anything. The steps run in a fixed
 * order: create Program Files, copy the loader, set or remove the Application Manager
 * registration, then write the partnerships. The first failing step returns its status, and the
 * steps done before it stay in place. Each step appends its lines to a local buffer, which reaches
 * the caller's report only when every step succeeded.
 */
#include "installer/provisioning.h"

#include "installer/resource_ids.h"
#include "installer/setup_description.h"
#include "installer/string_table.h"
#include "platform/system/file_system.h"

namespace installer {
namespace {

using platform::RegistryRoot;
using platform::Status;

// The host file given, or the default found beside tarvik (or in its lib folder).
platform::Result<std::filesystem::path> HostFileOf(const std::optional<std::string>& given,
                                                   const std::filesystem::path& programFolder,
                                                   const std::string& defaultName, const std::string& option) {
  // An explicitly given file is made absolute against the process's current directory. If it is
  // not a regular file, the call fails at once and the default locations are not tried.
  std::error_code error;
  if (given) {
    const std::filesystem::path file = std::filesystem::absolute(*given, error);
    if (!error && std::filesystem::is_regular_file(file, error)) return file;
    return Status::Failure(platform::StatusCode::NotFound, *given + " (" + option + ") is not a file");
  }
  // The program folder is searched before its lib subfolder, and the first regular file found
  // wins.
  for (const std::filesystem::path& candidate : {programFolder / defaultName, programFolder / "lib" / defaultName}) {
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return Status::Failure(platform::StatusCode::NotFound,
                         "no " + defaultName + " beside " + programFolder.string() + "; give " + option + " FILE");
}

// The system folder is created first so that the loader path can be mapped and copied into it. An
// existing loader there is overwritten.
Status InstallLoader(Desktop& desktop, const std::filesystem::path& library, std::string& report) {
  if (Status made = platform::CreateFolder(desktop.root, kSystemFolder); !made) return made;
  platform::Result<std::filesystem::path> target = platform::MapToHost(desktop.root, kProvisionedLoaderPath);
  if (!target) return target.status;
  std::error_code error;
  std::filesystem::copy_file(library, *target, std::filesystem::copy_options::overwrite_existing, error);
  if (error) return Status::Failure(platform::StatusCode::IoError, "cannot copy " + library.string() + ": " + error.message());
  report += std::string("device loader library: ") + kProvisionedLoaderPath + " (from " + library.string() + ")\n";
  return Status::Success();
}

Status SetAppManager(Desktop& desktop, const std::optional<std::filesystem::path>& program, std::string& report) {
  platform::StandInTable& table = desktop.standIns;
  // Every existing entry for the Application Manager path is dropped first, so repeated
  // provisioning never leaves duplicates and an empty program removes the old entry.
  std::erase_if(table, [](const platform::StandIn& s) { return s.machineName == kAppManagerMachinePath; });
  if (program) {
    if (Status made = platform::CreateFolder(desktop.root, kServicesFolder); !made) return made;
    table.push_back({kAppManagerMachinePath, *program});
    if (Status made = desktop.registry.CreateKey(RegistryRoot::LocalMachine, kAppManagerKey); !made) return made;
    // The key's default value holds the machine path, which is exactly the value
    // DetectServicesVersion reads back as appManagerPath. The key's mere existence makes it report
    // generation 2.
    if (Status set = desktop.registry.SetValue(RegistryRoot::LocalMachine, kAppManagerKey, "",
                                               std::string(kAppManagerMachinePath));
        !set)
      return set;
    report += std::string("Application Manager: ") + kAppManagerMachinePath + " (stand-in " + program->string() + ")\n";
  } else if (desktop.registry.KeyExists(RegistryRoot::LocalMachine, kAppManagerKey)) {
    if (Status removed = desktop.registry.DeleteKey(RegistryRoot::LocalMachine, kAppManagerKey); !removed) return removed;
    report += "Application Manager: removed\n";
  }
  // The StandIn table is saved in both branches, so a removal also erases the program's entry on
  // disk.
  return platform::SaveStandInTable(desktop.root.hostFolder / std::string(platform::kStandInTableFileName), table);
}

// The Partners key name comes from the string table. Subkeys are only created, so partners left
// from earlier runs remain unless the key is removed with withoutPartnersKey.
Status SetPartners(Desktop& desktop, const ProvisionOptions& options, std::string& report) {
  const std::string partners(InstallerString(msg::kPartnersKey));
  if (options.withoutPartnersKey) {
    if (desktop.registry.KeyExists(RegistryRoot::CurrentUser, partners))
      if (Status removed = desktop.registry.DeleteKey(RegistryRoot::CurrentUser, partners); !removed) return removed;
    report += "partnerships: none (no Partners key)\n";
    return Status::Success();
  }
  // With an empty partner list the key is still created, only with no subkeys, which differs from
  // having no key at all.
  if (Status made = desktop.registry.CreateKey(RegistryRoot::CurrentUser, partners); !made) return made;
  for (const std::string& partner : options.partners) {
    if (Status made = desktop.registry.CreateKey(RegistryRoot::CurrentUser, partners + "\\" + partner); !made) return made;
    report += "partnership: " + partner + "\n";
  }
  return Status::Success();
}

}  // namespace

Status Provision(Desktop& desktop, const ProvisionOptions& options, const std::filesystem::path& programFolder,
                 std::string* report) {
  std::string lines;
  // All host files are resolved before any change, so a missing file leaves the desktop root
  // untouched.
  platform::Result<std::filesystem::path> loader =
      HostFileOf(options.loaderLibrary, programFolder, "libppcload.so", "--loader");
  if (!loader) return loader.status;
  std::optional<std::filesystem::path> appManager;
  // Any generation other than 2 passes an empty program, which makes SetAppManager unregister the
  // Application Manager.
  if (options.generation == 2) {
    platform::Result<std::filesystem::path> program = HostFileOf(options.appManager, programFolder, "ceappmgr", "--app-manager");
    if (!program) return program.status;
    appManager = *program;
  }
  if (Status done = platform::CreateFolder(desktop.root, "C:\\Program Files"); !done) return done;
  if (Status done = InstallLoader(desktop, *loader, lines); !done) return done;
  if (Status done = SetAppManager(desktop, appManager, lines); !done) return done;
  if (Status done = SetPartners(desktop, options, lines); !done) return done;
  lines += "desktop services of generation " + std::to_string(options.generation) + " in " +
           desktop.root.hostFolder.string() + "\n";
  // A null report is allowed, and in that case the lines are simply discarded.
  if (report) *report = lines;
  return Status::Success();
}

}  // namespace installer
