/*
 * Carries one installation from the Install command to its result. InstallCommand runs the
 * OnInstall hook and the licence, then builds an InstallRun holding a copy of the description.
 * RunInstallation picks the loader channel or the Application Manager channel by servicesVersion,
 * registers the filters unless the hook declines, and launches the Application Manager for version
 * 2. Each step returns 0 or a message number, and the first nonzero result ends the run; OnFinish
 * then decides whether the closing message is shown.
 */
#include "installer/install_run.h"

#include <optional>

#include "installer/desktop_copy.h"
#include "installer/filter_registration.h"
#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "platform/system/ascii_case.h"
#include "platform/system/file_system.h"
#include "platform/system/process.h"
#include "platform/ui/message_box.h"

namespace installer {
namespace {

// The processor type a file is built for: the text after ".exe." or else ".dll." in its
// lower-cased name; nothing for a generic file.
std::optional<std::string> ProcessorOfFile(const std::string& lowerName) {
  // ".exe." is tried before ".dll.", and the whole remainder is the processor: "viewer.dll.mips"
  // gives "mips".
  for (std::string_view marker : {".exe.", ".dll."}) {
    const std::size_t at = lowerName.find(marker);
    if (at != std::string::npos) return lowerName.substr(at + marker.size());
  }
  return std::nullopt;
}

void AddProcessorSpecificFiles(InstallRun& run) {
  const DescriptionReader& reader = run.description.reader;
  // Only sections that are both counted and present in the description are read.
  const std::int32_t present = std::min(run.description.fileCount, reader.SectionBound("File"));
  std::int64_t required = run.description.requiredBytes;
  for (std::int32_t index = 0; index < present; ++index) {
    const std::string section = IndexedSection("File", index);
    if (reader.Flag(section, "Shortcut")) continue;
    // Folding to lower case makes the marker search and the comparison with cpuType, folded the
    // same way in RunLoaderChannel, case-insensitive.
    const std::string name = platform::FoldAsciiCase(FileNameOnly(reader.Text(section, "Filepath")));
    const std::optional<std::string> processor = ProcessorOfFile(name);
    // The sum is kept in 64 bits and capped at INT32_MAX, so the 32-bit requiredBytes written
    // below stays in range however many files match.
    if (processor && *processor == run.cpuType)
      required = std::min<std::int64_t>(required + SourceSize(run.desktop, run.description, name), INT32_MAX);
  }
  run.description.requiredBytes = static_cast<std::int32_t>(required);
}

// The licence file read line by line, each line followed by a carriage return and line feed;
// nothing when it can no longer be read whole, or is empty now.
std::optional<std::string> ReadLicenceText(const Desktop& desktop, const SetupDescription& description) {
  platform::Result<std::string> content = platform::ReadWholeFile(
      desktop.root, JoinMachinePath(description.setupFolder, description.licenseFile), kMaxLicenceBytes);
  // An unreadable or empty licence gives nothing, and InstallCommand then stops the run.
  if (!content || content->empty()) return std::nullopt;
  std::string text;
  std::string_view rest = *content;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line feed is still taken, and a final line feed adds no empty line:
    // "a\r\nb" becomes "a\r\nb\r\n".
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text += std::string(line) + "\r\n";
  }
  return text;
}

}  // namespace

ResultCode MapLoadStatus(std::int32_t status) {
  switch (status) {
    case 0: return kResultSuccess;
    case 1: return msg::kLoadNoMemory;
    case 2: return msg::kCancelled;
    case 3: return msg::kLoadBadParameter;
    case 6: return msg::kLoadDisconnected;
    case 7: return msg::kLoadNoDirectory;
    case 8: return msg::kLoadNoRegistryEntry;
    case 10: return msg::kLoadBusy;
    // Any status not listed, including 4, 5, 9 and negative values, maps to the unknown-error
    // message.
    default: return msg::kLoadUnknownError;
  }
}

ResultCode RunLoaderChannel(InstallRun& run) {
  SetupDescription& description = run.description;
  const std::uint32_t window = run.ui.MainWindowHandle();
  // The loader must be bound and initialised before its CPU type, free space or Load are asked
  // for.
  if (!run.loader.Bind(run.desktop, description.setupFolder)) return msg::kNoLoader;
  if (run.loader.Init() != 0) return msg::kNoConnection;
  const std::optional<std::string> cpu = run.loader.CpuType();
  if (!cpu) return msg::kNoCpuType;
  run.cpuType = platform::FoldAsciiCase(*cpu);
  // This must follow setting cpuType, because only files built for that processor are added to the
  // required size.
  AddProcessorSpecificFiles(run);
  if (run.hooks.OnConnect(window, run.cpuType) == 0) return msg::kCancelled;
  if (run.loader.AlreadyInstalled(description.ceAppName)) {
    // The question is repeated until the user answers Yes or confirms leaving.
    while (!AskYesNo(run.ui, InstallerString(msg::kPreviousInstallation), description.displayName,
                     ui::kMbIconQuestion)) {
      if (ConfirmExit(run.ui, ExitQuestionStyle::InsideRun)) return msg::kCancelled;
    }
  }
  // The check comes after the processor-specific files are added, so a description whose files all
  // target another processor stops here.
  if (description.requiredBytes == 0) return msg::kNoFilesToInstall;
  // Free space is read again each round. Yes retries, and No followed by a refused exit also
  // retries. With 5000 bytes required and 3000 free, the message reports a shortfall of 2000.
  for (std::int32_t free = run.loader.FreeSpace(); free < description.requiredBytes; free = run.loader.FreeSpace()) {
    const std::int64_t shortfall = std::int64_t{description.requiredBytes} - free;
    if (!AskYesNo(run.ui, FormatString(msg::kNotEnoughSpace, {shortfall}), "", ui::kMbIconQuestion) &&
        ConfirmExit(run.ui, ExitQuestionStyle::InsideRun))
      return msg::kCancelled;
  }
  run.loaderCommandLine = FormatString(
      msg::kLoaderCommandLine,
      {run.cpuType, description.ceAppName, description.deviceInstallDir, std::int64_t{description.requiredBytes},
       JoinMachinePath(description.setupFolder, description.loadScript)});
  run.loadStatus = run.loader.Load(window, run.loaderCommandLine);
  // The loader's problem text is fetched only for a failed Load; InstallCommand appends it to the
  // message.
  if (run.loadStatus != 0) run.loadProblem = run.loader.LastProblem();
  return MapLoadStatus(run.loadStatus);
}

ResultCode RunAppManagerChannel(InstallRun& run) {
  const SetupDescription& description = run.description;
  if (description.appManagerPath.empty()) return msg::kNoAppManager;
  const std::size_t cut = description.appManagerPath.rfind('\\');
  // Without a backslash the folder is empty, and the proposal becomes "\" followed by the display
  // name.
  const std::string managerFolder = cut == std::string::npos ? std::string() : description.appManagerPath.substr(0, cut);
  const std::optional<std::string> chosen = run.ui.ChooseDesktopDestination(managerFolder + "\\" + description.displayName);
  if (!chosen) return msg::kCancelled;
  run.desktopDestination = *chosen;
  // One flag serves every file, so an overwrite-all answer can carry from one copy to the next.
  bool overwriteAll = false;
  std::vector<std::string> files{description.appManagerIni};
  for (std::string& cabinet : SplitCabList(description.cabList)) files.push_back(std::move(cabinet));
  for (const std::string& file : files) {
    const std::string target = JoinMachinePath(run.desktopDestination, file);
    // Existence is checked before copying, so only files this run created are recorded for
    // removal; the first failed copy ends the channel.
    const bool existed = platform::FileExists(run.desktop.root, target);
    const ResultCode copied =
        CopyToDesktop(run.ui, run.desktop, description.setupFolder, file, run.desktopDestination, overwriteAll);
    if (copied != kResultSuccess) return copied;
    if (!existed && platform::FileExists(run.desktop.root, target)) run.desktopCopies.push_back(target);
  }
  // A destination that already ends in a separator gets none added: "D:\Apps\" plus the ini file
  // gives "D:\Apps\setup.ini".
  const char last = run.desktopDestination.empty() ? '\0' : run.desktopDestination.back();
  const std::string input =
      run.desktopDestination + (last == '\\' || last == '/' ? "" : "\\") + description.appManagerIni;
  run.appManagerCommandLine =
      QuoteForCommandLine(run.desktop, description.appManagerPath) + " " + QuoteForCommandLine(run.desktop, input);
  return kResultSuccess;
}

ResultCode LaunchAppManager(InstallRun& run) {
  run.ui.MessageBox(InstallerString(msg::kAppManagerNotice), InstallerString(msg::kNoticeCaption), ui::kMbOk);
  const platform::ProcessLaunch launch{run.appManagerCommandLine,
                                       {{"NOCTARIS_DESKTOP_ROOT", run.desktop.root.hostFolder.string()},
                                        {"NOCTARIS_DEVICE_ROOT", run.desktop.deviceRootFolder.string()}}};
  // Starting is retried until it succeeds or the user answers No. A started process is released at
  // once, not waited on.
  while (true) {
    platform::Result<platform::Process> process = platform::StartProcess(run.desktop.standIns, run.desktop.root, launch);
    if (process) {
      platform::ReleaseProcess(*process);
      return kResultSuccess;
    }
    if (!AskYesNo(run.ui, InstallerString(msg::kAppManagerRetry), "", ui::kMbIconExclamation))
      return msg::kAppManagerFailed;
  }
}

ResultCode RunInstallation(InstallRun& run) {
  // Version 1 uses the loader, and any other value uses the Application Manager channel. Only
  // version 2 is launched afterwards.
  ResultCode result = run.description.servicesVersion == 1 ? RunLoaderChannel(run) : RunAppManagerChannel(run);
  if (result != kResultSuccess) return result;
  const std::optional<std::int32_t> filtersWanted = run.hooks.OnRegisterFilters(run.ui.MainWindowHandle());
  // Filters are registered when the hook gives no answer or a nonzero one; 0 skips them.
  if (!filtersWanted || *filtersWanted != 0) result = RegisterFilters(run);
  if (result == kResultSuccess && run.description.servicesVersion == 2) result = LaunchAppManager(run);
  return result;
}

ResultCode InstallCommand(const SetupDescription& description, Desktop& desktop, InstallerUi& ui,
                          const DistributorHooks& hooks) {
  const std::uint32_t window = ui.MainWindowHandle();
  // OnInstall returning 0 cancels before the licence is read.
  if (hooks.OnInstall(window) == 0) return msg::kCancelled;
  if (!description.licenseFile.empty()) {
    // A licence that cannot be shown cannot be agreed to.
    const std::optional<std::string> licence = ReadLicenceText(desktop, description);
    if (!licence) {
      ShowMessage(ui, msg::kFilesMissing);
      return msg::kCancelled;
    }
    if (!ui.AcceptLicence(*licence)) return msg::kCancelled;
  }
  InstallRun run(description, desktop, ui, hooks);
  const ResultCode result = RunInstallation(run);
  if (hooks.OnFinish(window, result == kResultSuccess) != 0) {
    // Cancellations are never shown. A version 1 success gets the installed message, while a
    // version 2 success gets none here because LaunchAppManager has already shown its notice.
    if (result != kResultSuccess && result != msg::kCancelled) {
      // The loader's own account of what failed and where follows the message, when it gives one.
      const std::string& detail = run.loadProblem;
      ShowText(ui, detail.empty() ? std::string(InstallerString(result)) : std::string(InstallerString(result)) + "\n\n" + detail);
    } else if (result == kResultSuccess && description.servicesVersion == 1) {
      ui.MessageBox(FormatString(msg::kInstalled, {description.displayName}), InstallerString(msg::kInstalledCaption),
                    ui::kMbOk);
    }
  }
  // The result is returned whatever OnFinish answered.
  return result;
}

}  // namespace installer
