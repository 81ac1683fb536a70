// untarvik: the uninstaller "unTarvik.exe" the installer puts beside the file filters it
// registers. It reads the uninstall log in its own folder and takes back what it records.
//   untarvik [--yes] [--desktop-root DIR] [LOGFILE]
// LOGFILE (a desktop path, or a host path starting with "/") defaults to unTarvik.log beside the
// program. A log given as a host path, and the one beside the program, belong to the desktop they
// lie in: the uninstaller acts on that desktop only, whatever the environment names. On a terminal it asks first, unless --yes is given. It is copied out of the setup
// folder on its own, so it needs no library of this system beside it and shows no window: it
// says what it did and what it could not undo on standard output. When everything is undone the
// log, the uninstaller and their folder, when empty, go too; otherwise they stay, so that it can
// run again once the rest can be undone.
// Exit code 0 when everything was undone, 1 when something was not, 2 for bad arguments or an
// unreadable log, 3 when the user chose not to uninstall.
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/system/atomic_file.h"
#include "platform/system/device_paths.h"
#include "platform/system/memory_exhaustion.h"
#include "platform/system/profile_strings.h"
#include "standins/services/plain_file_name.h"
#include "standins/untarvik/undo_installation.h"

namespace {

namespace fs = std::filesystem;
using namespace standins;

constexpr const char* kLogName = "unTarvik.log";
constexpr const char* kUninstallerName = "unTarvik.exe";
constexpr int kExitIncomplete = 1;
constexpr int kExitUsage = 2;
constexpr int kExitDeclined = 3;

struct Options {
  bool yes = false;
  std::optional<std::string> desktopRoot;
  std::optional<std::string> log;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--yes") {
      options.yes = true;
    } else if (word == "--desktop-root" && i + 1 < argc) {
      options.desktopRoot = argv[++i];
    } else if (!word.empty() && word.compare(0, 2, "--") != 0 && !options.log) {
      options.log = word;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

platform::Result<fs::path> OwnFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return platform::Status::Failure(platform::StatusCode::NotFound, "cannot find the uninstaller's own folder");
  return program.parent_path();
}

platform::Result<fs::path> LogFile(const Options& options, const fs::path& desktopRoot, const fs::path& ownFolder) {
  if (!options.log) return FileInFolder(ownFolder, kLogName);
  if (options.log->front() == '/') return fs::path(*options.log);
  return platform::MapToHost({desktopRoot, platform::MachineKind::Desktop}, *options.log);
}

// The desktop root holding `file`: the folder above its drive folder ("C:"), or nothing when the
// file lies on no desktop.
std::optional<fs::path> DesktopAround(const fs::path& file) {
  for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    const std::string name = folder.filename().string();
    if (name.size() == 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
      return folder.parent_path();
  }
  return std::nullopt;
}

// The desktop to act on: where the log lies when it is a host file, else the one the options or
// the environment name.
platform::Result<fs::path> DesktopRoot(const Options& options, const fs::path& ownFolder) {
  if (options.log && options.log->front() != '/')
    return platform::ResolveMachineRootFolder(platform::MachineKind::Desktop, options.desktopRoot,
                                              platform::ProcessEnvironment());
  const fs::path log = options.log ? fs::path(*options.log) : ownFolder / kLogName;
  const std::optional<fs::path> around = DesktopAround(fs::absolute(log));
  std::error_code error;
  if (around && options.desktopRoot && !fs::equivalent(*around, *options.desktopRoot, error))
    return platform::Status::Failure(platform::StatusCode::InvalidPath,
                                     log.string() + " lies on the desktop " + around->string() + ", not on " +
                                         *options.desktopRoot);
  if (around) return *around;
  if (options.desktopRoot) return fs::path(*options.desktopRoot);
  return platform::Status::Failure(platform::StatusCode::NotFound,
                                   log.string() + " lies on no desktop (no drive folder above it); name it with --desktop-root");
}

bool Confirmed(const std::string& display) {
  std::cout << "Are you sure you want to remove " << display << " and all of its components? [y/N] " << std::flush;
  std::string answer;
  std::getline(std::cin, answer);
  return answer == "y" || answer == "Y" || answer == "yes";
}

// The log and the uninstaller are the installation's too; the folder goes when nothing else is left in it.
void RemoveUninstaller(const fs::path& logFile) {
  std::error_code ignored;
  fs::remove(logFile, ignored);
  if (platform::Result<fs::path> uninstaller = FileInFolder(logFile.parent_path(), kUninstallerName))
    fs::remove(*uninstaller, ignored);
  if (fs::is_empty(logFile.parent_path(), ignored)) fs::remove(logFile.parent_path(), ignored);
}

}  // namespace

static int RunProgram(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: untarvik [--yes] [--desktop-root DIR] [LOGFILE]\n";
    return kExitUsage;
  }
  const platform::Result<fs::path> ownFolder = OwnFolder();
  const platform::Result<fs::path> desktopRoot =
      ownFolder ? DesktopRoot(*options, *ownFolder) : platform::Result<fs::path>(ownFolder.status);
  platform::Result<fs::path> logFile =
      desktopRoot ? LogFile(*options, *desktopRoot, *ownFolder) : platform::Result<fs::path>(desktopRoot.status);
  platform::Result<std::string> text = logFile ? platform::ReadHostFile(*logFile, platform::kMaxProfileFileBytes)
                                               : platform::Result<std::string>(logFile.status);
  platform::Result<UninstallLog> log = text ? ParseUninstallLog(*text) : platform::Result<UninstallLog>(text.status);
  if (!log) {
    std::cerr << "untarvik: the uninstall log cannot be read: " << log.status.message << "\n";
    return kExitUsage;
  }
  if (!options->yes && ::isatty(STDIN_FILENO) && !Confirmed(log->display)) {
    std::cout << "Nothing was removed.\n";
    return kExitDeclined;
  }

  const UndoReport report = UndoInstallation(*log, DesktopPlaces{*desktopRoot, logFile->parent_path()});
  std::cout << "Removing " << log->display << "\n";
  for (const std::string& line : report.undone) std::cout << "    " << line << "\n";
  for (const std::string& line : report.notUndone) std::cout << "    Not undone: " << line << "\n";
  if (!report.Complete()) {
    std::cout << "Some parts of " << log->display
              << " could not be removed (listed above). The uninstaller stays, to be run again.\n";
    return kExitIncomplete;
  }
  std::cout << log->display << " was removed from this computer.\n";
  RemoveUninstaller(*logFile);
  return 0;
}

int main(int argc, char** argv) {
  return platform::RunWithinMemory("untarvik", [&] { return RunProgram(argc, argv); });
}
