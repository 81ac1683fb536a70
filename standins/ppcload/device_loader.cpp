/*
 * Keeps the device root found by Init and re-checks its connection on every query, so a device
 * that vanishes later reads as not connected. Load checks the command line, application name and
 * install folder, then maps the script's desktop path to a host file. It reads and parses that
 * script, hands its steps to InstallOntoDevice with files drawn from the script's folder, and
 * turns the reported failure into a LoadStatus. Every refusal is also written to the message
 * stream. Init must run before the other calls; Exit forgets the device.
 */
#include "standins/ppcload/device_loader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/system/atomic_file.h"
#include "platform/system/device_paths.h"
#include "standins/ppcload/loader_command_line.h"
#include "standins/services/connected_device.h"
#include "standins/services/install_onto_device.h"
#include "standins/services/plain_file_name.h"

namespace standins {
namespace {

namespace fs = std::filesystem;

// The load script is read whole into memory, so it is capped at 1 MiB.
constexpr std::uintmax_t kMaxLoadScriptBytes = 1024 * 1024;
// Each file a script installs may be at most 256 MiB; larger files fail when opened for
// installing.
constexpr std::uintmax_t kMaxDistributionFileBytes = 256 * 1024 * 1024;

// MissingSource maps to a bad distribution because it means a file the script names is absent from
// the setup folder.
std::int32_t StatusFor(InstallFailure failure) {
  switch (failure) {
    case InstallFailure::None: return kLoadSucceeded;
    case InstallFailure::DeviceGone: return kLoadDeviceGone;
    case InstallFailure::Busy: return kLoadBusy;
    case InstallFailure::MissingSource: return kLoadBadDistribution;
    case InstallFailure::NoRoom: return kLoadNoRoom;
    case InstallFailure::FolderNotMade: return kLoadFolderNotMade;
    case InstallFailure::FileNotWritten: return kLoadFileNotWritten;
    case InstallFailure::RegistryNotWritten: return kLoadRegistryNotWritten;
  }
  // Reached only for a value outside the enumerators, which is reported as a file not written.
  return kLoadFileNotWritten;
}

// The name becomes a registry key name, so it must be non-empty, fit the key length limit and hold
// no backslash, which would make it a key path.
bool IsApplicationName(std::string_view name) {
  return !name.empty() && name.size() <= platform::kMaxRegistryKeyNameLength && name.find('\\') == std::string_view::npos;
}

// The files of the setup folder, which holds the load script.
SourceFiles SetupFolderFiles(const fs::path& setupFolder) {
  // The folder is captured by value so the function stays usable after this call returns; each
  // name is resolved by FileInFolder, which may refuse it, before the file is opened and its size
  // checked.
  return [setupFolder](const std::string& name) -> platform::Result<SourceFile> {
    platform::Result<fs::path> file = FileInFolder(setupFolder, name);
    if (!file) return file.status;
    platform::Result<platform::ReadableFile> opened = platform::ReadableFile::Open(*file);
    if (!opened) return opened.status;
    if (platform::Status fits = opened->FitsIn(kMaxDistributionFileBytes); !fits) return fits;
    std::error_code error;
    const fs::perms permissions = fs::status(*file, error).permissions();
    // A file counts as executable only when its status could be read and the owner execute bit is
    // set; a failed status gives false rather than an error.
    return SourceFile{{}, !error && (permissions & fs::perms::owner_exec) != fs::perms::none,
                      std::make_shared<platform::ReadableFile>(std::move(*opened))};
  };
}

}  // namespace

// On failure the old device is dropped too, so a second Init after the device is removed leaves
// nothing connected.
std::int32_t DeviceLoader::Init() {
  platform::Result<platform::MachineRoot> device = LocateDevice(std::nullopt, environment_);
  if (!device || !IsConnected(*device)) {
    device_.reset();
    return 1;
  }
  device_ = *device;
  return 0;
}

// Checked on every call, so each query below sees a device removed since Init as absent.
const platform::MachineRoot* DeviceLoader::Connected() const {
  return device_ && IsConnected(*device_) ? &*device_ : nullptr;
}

// The type is cut to fit with room for the terminator: a 300-letter type would give 259 letters
// and a zero byte.
bool DeviceLoader::CpuType(char* buffer) const {
  const platform::MachineRoot* device = Connected();
  if (device == nullptr || buffer == nullptr) return false;
  const std::string type = DeviceProcessorType(*device);
  const std::size_t length = std::min(type.size(), kCpuTypeBufferSize - 1);
  std::memcpy(buffer, type.data(), length);
  buffer[length] = '\0';
  return true;
}

bool DeviceLoader::AlreadyInstalled(std::string_view application) const {
  const platform::MachineRoot* device = Connected();
  return device != nullptr && IsApplicationInstalled(*device, application);
}

// Capped at the largest signed 32-bit number: 5 GB free reads as 2147483647, not a negative
// number.
std::int32_t DeviceLoader::FreeSpace() const {
  const platform::MachineRoot* device = Connected();
  if (device == nullptr) return 0;
  return static_cast<std::int32_t>(
      std::min<std::uint64_t>(DeviceFreeBytes(*device), std::numeric_limits<std::int32_t>::max()));
}

// The steps run from the cheapest check to the install itself, and the first failure returns its
// status; only InstallOntoDevice touches the device.
std::int32_t DeviceLoader::Load(std::string_view commandLine, std::ostream& messages) const {
  const auto refuse = [&messages](std::int32_t status, const std::string& why) {
    messages << "ppcload: " << why << "\n";
    return status;
  };
  const platform::MachineRoot* device = Connected();
  if (device == nullptr) return refuse(kLoadDeviceGone, "the device is not connected");
  platform::Result<LoaderCommandLine> parsed = ParseLoaderCommandLine(commandLine);
  if (!parsed) return refuse(kLoadBadCommandLine, parsed.status.message);
  if (!IsApplicationName(parsed->application))
    return refuse(kLoadBadCommandLine, "\"" + parsed->application + "\" cannot name an application");
  // A folder the device path cannot hold, such as one climbing above the device root with "..", is
  // refused here as a bad command line.
  const auto installDir = platform::SplitMachinePath(platform::MachineKind::Device, parsed->installDir);
  if (!installDir) return refuse(kLoadBadCommandLine, installDir.status.message);

  // The script path on the command line is a desktop path, so it is mapped through the desktop
  // root named by the environment.
  auto desktop = platform::ResolveMachineRootFolder(platform::MachineKind::Desktop, std::nullopt, environment_);
  if (!desktop) return refuse(kLoadBadCommandLine, desktop.status.message);
  platform::Result<fs::path> scriptFile = platform::MapToHost({*desktop, platform::MachineKind::Desktop}, parsed->scriptPath);
  if (!scriptFile) return refuse(kLoadBadCommandLine, scriptFile.status.message);
  platform::Result<std::string> scriptText = platform::ReadHostFile(*scriptFile, kMaxLoadScriptBytes);
  // A missing or unreadable script is a command-line problem, not a distribution one, as the
  // status comments state.
  if (!scriptText) return refuse(kLoadBadCommandLine, "the load script: " + scriptText.status.message);
  platform::Result<InstallScript> script = ParseLoadScript(*scriptText);
  if (!script) return refuse(kLoadBadDistribution, parsed->scriptPath + ": " + script.status.message);

  // Files named by the script are looked up beside the script itself.
  InstallRequest request{parsed->application, parsed->installDir, std::move(script->steps),
                         SetupFolderFiles(scriptFile->parent_path())};
  const InstallReport report = InstallOntoDevice(*device, request);
  if (report.failure != InstallFailure::None) return refuse(StatusFor(report.failure), report.problem);
  return kLoadSucceeded;
}

}  // namespace standins
