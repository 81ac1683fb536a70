/*
 * Registers the setup's file filters on the desktop and prepares their uninstaller.
 * RegisterFilters asks the hook or the user, picks the destination and runs PrepareUninstaller. It
 * then makes one pass over every filter under the local machine and, on the second services
 * channel, one more pass per partner under the current user. Every registry change goes through
 * LoggedRegistry, which records each key and value in the uninstall log as it writes and stages
 * the log in the same batch commit. Failures are thrown as CFilterException and turned into result
 * codes here.
 */
#include "installer/filter_registration.h"

#include <optional>
#include <vector>

#include "installer/desktop_copy.h"
#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "platform/system/file_system.h"
#include "platform/ui/message_box.h"

namespace installer {
namespace {

constexpr const char* kUninstallerName = "unTarvik.exe";
// Partner subkey names are cut to this many bytes before a filters path is built from them.
constexpr std::size_t kMaxPartnerNameBytes = 260;

// The previous value as text, as a 1000-byte buffer would receive it; nothing when absent.
std::optional<std::string> PreviousText(const platform::Registry& registry, const OpenKey& key, const std::string& name) {
  platform::Result<platform::RegistryData> value = registry.QueryValue(key.root, key.path, name);
  if (!value) return std::nullopt;
  std::string text;
  // A string is taken as it is and binary data byte for byte. A number becomes its four bytes,
  // lowest first: 0x41 gives "A" and three zero bytes, and the cut below stops at the first zero,
  // leaving "A".
  if (const auto* string = std::get_if<std::string>(&*value)) {
    text = *string;
  } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&*value)) {
    text.assign(bytes->begin(), bytes->end());
  } else {
    const std::uint32_t number = std::get<std::uint32_t>(*value);
    for (int shift = 0; shift < 32; shift += 8) text += static_cast<char>((number >> shift) & 0xFF);
  }
  // With no zero byte, find returns npos and only the buffer limit, less one byte for the
  // terminator, applies.
  return text.substr(0, std::min(text.find('\0'), kProfileBufferBytes - 1));
}

// False on any failure. The log keeps whatever it recorded before the failure.
bool TryPrepareUninstaller(FilterStage& stage, const std::string& logPath) {
  InstallRun& run = stage.run;
  Desktop& desktop = run.desktop;
  // A log path with no host file fails before anything is opened or written.
  platform::Result<std::filesystem::path> logFile = platform::MapToHost(desktop.root, logPath);
  if (!logFile) return false;
  // An earlier installation's log is taken over rather than emptied: what it created is still
  // this application's to remove.
  stage.log.Open(*logFile, run.description.ceAppName);
  // Files the run already copied to the desktop are recorded first, so the uninstaller removes
  // them too.
  for (const std::string& copy : run.desktopCopies) stage.log.RecordFile(copy);
  stage.log.RecordApplication(run.description.ceAppName, FormatString(msg::kFileFiltersName, {run.description.displayName}));
  // The log and then the uninstaller beside it, replaced in one step: one wait for the disk.
  platform::AtomicFileBatch files;
  // SaveInto only stages the log; the uninstaller copy joins the same batch, and nothing reaches
  // disk before Commit.
  if (!stage.log.SaveInto(files)) return false;
  const bool copied = static_cast<bool>(platform::CopyFile(desktop.root, JoinMachinePath(run.description.setupFolder, kUninstallerName),
                                                           JoinMachinePath(stage.destination, kUninstallerName), true, files));
  // Commit runs even when the copy failed, so the staged log is written before false is returned.
  if (!files.Commit() || !copied) return false;
  try {
    LoggedRegistry registry(desktop.registry, stage.log);
    // forced is true, so the uninstall key is marked for deletion even when it existed before.
    const OpenKey uninstall = registry.CreateKey({platform::RegistryRoot::LocalMachine, ""},
                                                 FormatString(msg::kUninstallKey, {run.description.ceAppName}), true);
    registry.SetValue(uninstall, "DisplayName", FormatString(msg::kFileFiltersName, {run.description.displayName}));
    registry.SetValue(uninstall, "UninstallString", FormatString(msg::kUninstallString, {stage.destination}));
    registry.Commit();
  } catch (const CFilterException&) {
    // The registry failed after the log last reached disk; saving it here keeps the keys already
    // made on record.
    stage.log.Save();
    return false;
  }
  return true;
}

// Returns the first failure's code; a skipped copy still goes on to the registry.
ResultCode RegisterOneFilter(FilterStage& stage, const FilterRecord& filter, platform::RegistryRoot root,
                             const std::string& filtersRoot, bool copyLibraries, bool& overwriteAll) {
  InstallRun& run = stage.run;
  if (copyLibraries) {
    // The library is recorded now and saved in the log with the filter's keys, once per filter.
    const ResultCode copied = CopyToDesktop(run.ui, run.desktop, run.description.setupFolder, filter.filterDll,
                                            stage.destination, overwriteAll, &stage.log);
    // Only giving up stops here. A skipped file (0) continues with the registry.
    if (copied != kResultSuccess) return copied;
  }
  // Without copyLibraries the path still points into stage.destination, though this pass copied
  // nothing.
  const std::string libraryPath = stage.destination + "\\" + filter.filterDll;
  const bool toDesktop = filter.hpcToDesktop;
  // A filter towards the desktop is keyed by its device extension and sets DefaultExport; one from
  // the desktop uses its desktop extension and DefaultImport. With hpcExt "pwd", the key is
  // filtersRoot + ".pwd".
  const std::string& ext = toDesktop ? filter.hpcExt : filter.deskExt;
  const std::string& icon = toDesktop ? filter.hpcIcon : filter.deskIcon;
  // The library path, a comma, then the icon text: "C:\T\f.dll" with "1" gives "C:\T\f.dll,1".
  const auto iconValue = [&](const std::string& iconText) { return libraryPath + "," + iconText; };
  try {
    LoggedRegistry registry(run.desktop.registry, stage.log);
    const OpenKey extension = registry.CreateKey({root, ""}, filtersRoot + "." + ext);
    registry.SetValue(extension, toDesktop ? "DefaultExport" : "DefaultImport", filter.clsid);
    const OpenKey installed = registry.CreateKey(extension, "InstalledFilters");
    registry.SetValue(installed, filter.clsid, "");
    // Passes that copy no library, such as the partner passes, write only the extension keys; the
    // class keys below come from the copying pass alone.
    if (!copyLibraries) {
      registry.Commit();
      return kResultSuccess;
    }

    const OpenKey classRoot{platform::RegistryRoot::ClassesRoot, ""};
    const OpenKey classKey = registry.CreateKey(classRoot, "CLSID\\" + filter.clsid);
    registry.SetValue(classKey, "", toDesktop ? filter.deskDescription : filter.hpcDescription);
    // An empty icon still creates DefaultIcon, with an empty default value.
    registry.SetValue(registry.CreateKey(classKey, "DefaultIcon"), "", icon.empty() ? "" : iconValue(icon));
    const OpenKey server = registry.CreateKey(classKey, "InProcServer32");
    registry.SetValue(server, "ThreadingModel", "Apartment");
    registry.SetValue(server, "", libraryPath);
    const OpenKey pegasus = registry.CreateKey(classKey, "PegasusFilter");
    if (toDesktop) {
      registry.SetValue(pegasus, "Description", filter.deskDescription);
      registry.SetValue(pegasus, "NewExtension", filter.deskExt);
    } else {
      registry.SetValue(pegasus, "Description", filter.hpcDescription);
      registry.SetValue(pegasus, "NewExtension", filter.hpcExt);
      // Only the import direction gets the empty Import value.
      registry.SetValue(pegasus, "Import", "");
    }
    struct FileType {
      const std::string& extension;
      const std::string& description;
      const std::string& icon;
    };
    // Both extensions get a file type whichever way the filter runs: ".ext" names "extfile", which
    // holds the description and, when one is given, the icon.
    for (const FileType& type : {FileType{filter.deskExt, filter.deskDescription, filter.deskIcon},
                                 FileType{filter.hpcExt, filter.hpcDescription, filter.hpcIcon}}) {
      registry.SetValue(registry.CreateKey(classRoot, "." + type.extension), "", type.extension + "file");
      const OpenKey typeKey = registry.CreateKey(classRoot, type.extension + "file");
      registry.SetValue(typeKey, "", type.description);
      if (!type.icon.empty()) registry.SetValue(registry.CreateKey(typeKey, "DefaultIcon"), "", iconValue(type.icon));
    }
    registry.Commit();
  } catch (const CFilterException&) {
    // What was written before the failure stays, and stays recorded.
    stage.log.Save();
    return msg::kFilterRegistrationFailed;
  }
  return kResultSuccess;
}

}  // namespace

// Returns the key opened with its full path from the root.
OpenKey LoggedRegistry::CreateKey(const OpenKey& parent, const std::string& subkey, bool forced) {
  const std::optional<std::vector<std::string>> names = platform::SplitKeyPath(subkey);
  // An empty or malformed path throws before anything is made or logged.
  if (!names || names->empty()) throw CFilterException("invalid registry key \"" + subkey + "\"");
  // The key is made one level at a time, so that every key made on the way is logged too,
  // outermost first, with Delete: uninstalling then leaves no empty parent behind. Each is
  // logged as soon as it exists, so a failure later on leaves nothing unrecorded.
  std::string path = parent.path;
  std::string logged;
  for (std::size_t level = 0; level < names->size(); ++level) {
    // Only the last level is the key that was asked for. It is logged under the subkey text as
    // given, while the levels before it are logged under the names joined so far.
    const bool asked = level + 1 == names->size();
    path += (path.empty() ? "" : "\\") + (*names)[level];
    // For "A\B\C" with "A" already there, nothing is logged for "A", "A\B" is logged only if it
    // was created, and "A\B\C" is always logged.
    logged = asked ? subkey : logged + (logged.empty() ? "" : "\\") + (*names)[level];
    bool created = false;
    const platform::Status made = registry_.CreateKey(parent.root, path, &created);
    // Keys on the way are logged only when this call created them. The asked-for key is logged
    // either way, and marked for deletion only when it is new or forced.
    if (created || asked) {
      const bool deleteOnUninstall = created || forced;
      // Keys made under a bare root are logged with that root; deeper keys are logged as subkeys.
      if (parent.path.empty()) {
        log_.RecordRootKey(parent.root, logged, deleteOnUninstall);
      } else {
        log_.RecordSubkey(logged, deleteOnUninstall);
      }
    }
    if (!made) throw CFilterException(made.message);
  }
  return OpenKey{parent.root, path};
}

void LoggedRegistry::SetValue(const OpenKey& key, const std::string& name, const std::string& text) {
  // The old value is read before the write, so the log holds both texts.
  const std::optional<std::string> previous = PreviousText(registry_, key, name);
  if (platform::Status written = registry_.SetValue(key.root, key.path, name, text); !written)
    throw CFilterException(written.message);
  const std::string oldText = previous.value_or("");
  // A value that did not exist is marked for deletion, and so is an unnamed default value that was
  // empty; otherwise the log keeps the old text beside the new one.
  const bool deleteOnUninstall = !previous || (name.empty() && oldText.empty());
  log_.RecordValue(name, oldText, text, deleteOnUninstall);
}

void LoggedRegistry::Commit() {
  // The log is saved into the same file batch as the registry, so both go to disk in one commit,
  // or the call throws.
  const platform::Status saved = batch_.Commit([this](platform::AtomicFileBatch& files) { return log_.SaveInto(files); });
  if (!saved) throw CFilterException(saved.message);
}

ResultCode PrepareUninstaller(FilterStage& stage) {
  const std::string logPath = JoinMachinePath(stage.destination, kUninstallLogName);
  if (TryPrepareUninstaller(stage, logPath)) return kResultSuccess;
  // After a failure the user can go on without an uninstaller, or else is asked whether to leave;
  // declining to leave asks the first question again.
  while (true) {
    if (AskYesNo(stage.run.ui, InstallerString(msg::kUninstallerFailed), "", ui::kMbIconExclamation))
      return kResultSuccess;
    if (ConfirmExit(stage.run.ui, ExitQuestionStyle::InsideRun)) return msg::kCancelled;
  }
}

ResultCode RegisterFilterPass(FilterStage& stage, platform::RegistryRoot root, const std::string& filtersRoot,
                              bool copyLibraries) {
  // One Yes All answer covers the whole pass, and each pass starts with the question again.
  bool overwriteAll = false;
  const DescriptionReader& reader = stage.run.description.reader;
  // Filters are read by index, from 0 to filterCount - 1; the first failure ends the pass.
  for (std::int32_t index = 0; index < stage.run.description.filterCount; ++index) {
    const ResultCode result =
        RegisterOneFilter(stage, ReadFilter(reader, index), root, filtersRoot, copyLibraries, overwriteAll);
    if (result != kResultSuccess) return result;
  }
  return kResultSuccess;
}

ResultCode RegisterPartnerPasses(FilterStage& stage) {
  const std::string partners(InstallerString(msg::kPartnersKey));
  platform::Result<std::vector<std::string>> names =
      stage.run.desktop.registry.SubkeyNames(platform::RegistryRoot::CurrentUser, partners);
  // A partners key that is missing or cannot be listed gives kNoPartners.
  if (!names) return msg::kNoPartners;
  for (const std::string& name : *names) {
    // Partner "Dev1" gives partners + "\Dev1\Filters\", to which each filter's "." and extension
    // are added.
    const std::string filtersRoot = partners + "\\" + name.substr(0, kMaxPartnerNameBytes) + "\\Filters\\";
    const ResultCode result = RegisterFilterPass(stage, platform::RegistryRoot::CurrentUser, filtersRoot, false);
    if (result != kResultSuccess) return result;
  }
  return kResultSuccess;
}

ResultCode RegisterFilters(InstallRun& run) {
  // No filters: nothing is asked and nothing is written.
  if (run.description.filterCount == 0) return kResultSuccess;
  // A present hook decides alone: 0 skips registration, and any other value goes ahead without
  // asking the user.
  if (const std::optional<std::int32_t> hook = run.hooks.OnRegisterFilters(run.ui.MainWindowHandle())) {
    if (*hook == 0) return kResultSuccess;
  } else if (!run.ui.AskInstallFilters()) {
    return kResultSuccess;
  }
  // Services version 1 copies into a folder the user picks for the filters; any other version uses
  // the run's desktop destination.
  const bool loaderChannel = run.description.servicesVersion == 1;
  FilterStage stage{run, run.desktopDestination, {}};
  if (loaderChannel) {
    const std::optional<std::string> chosen =
        run.ui.ChooseDesktopDestination(FormatString(msg::kDefaultFilterDestination, {run.description.displayName}));
    if (!chosen) return msg::kCancelled;
    stage.destination = *chosen;
  }
  // The log saved at the end of a successful preparation holds all the run has done so far; a log
  // that cannot be written has been accepted by the user's answer to message 148.
  if (const ResultCode prepared = PrepareUninstaller(stage); prepared != kResultSuccess) return prepared;
  const std::string filtersRoot(InstallerString(loaderChannel ? msg::kFiltersRootChannel1 : msg::kFiltersRootChannel2));
  const ResultCode result = RegisterFilterPass(stage, platform::RegistryRoot::LocalMachine, filtersRoot, true);
  // On channel 1 the single pass ends the stage; otherwise the partner passes follow.
  if (result != kResultSuccess || loaderChannel) return result;
  return RegisterPartnerPasses(stage);
}

}  // namespace installer
