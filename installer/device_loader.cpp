/*
 * Binds the device loader library and wraps its exports. Bind must succeed before any other call,
 * since Init, CpuType, AlreadyInstalled, FreeSpace and Load call their pointers without checking
 * them. Init records whether the connection opened. Release, which the destructor also runs, uses
 * that record to call Load_Exit at most once before freeing the library.
 */
#include "installer/device_loader.h"

#include <array>

#include "platform/system/atomic_file.h"

namespace {

// A loader's account of a failure is shown in a message box: a few lines at most.
constexpr std::size_t kMaxProblemBytes = 1000;

}  // namespace

namespace installer {

bool DeviceLoader::Bind(const Desktop& desktop, const std::string& programFolder) {
  platform::Result<platform::SharedLibrary> library = platform::SharedLibrary::OpenOnSearchPath(
      desktop.standIns, desktop.root, kDeviceLoaderName, LibrarySearchPath(programFolder));
  // A failed open leaves library_ and every pointer as they were.
  if (!library) return false;
  library_ = std::move(*library);
  load_ = library_->FunctionNamed<std::int32_t(std::uint32_t, const char*)>("Load");
  loadExit_ = library_->FunctionNamed<void()>("Load_Exit");
  loadInit_ = library_->FunctionNamed<std::int32_t()>("Load_Init");
  pegCpuType_ = library_->FunctionNamed<std::int32_t(char*)>("Load_PegCpuType");
  pegFreeSpace_ = library_->FunctionNamed<std::int32_t()>("Load_PegFreeSpace");
  registerFileInfo_ = library_->Symbol("Load_RegisterFileInfo");
  alreadyInstalled_ = library_->FunctionNamed<std::int32_t(const char*)>("Load_AlreadyInstalled");
  lastProblem_ = library_->FunctionNamed<const char*()>("Load_LastProblem");
  // lastProblem_ stays out of the check, so a library without Load_LastProblem still binds.
  // Load_RegisterFileInfo is only looked up as a symbol.
  return load_ && loadExit_ && loadInit_ && pegCpuType_ && pegFreeSpace_ && registerFileInfo_ && alreadyInstalled_;
}

void DeviceLoader::Release() {
  if (initialised_) {
    // The flag drops before Load_Exit runs, so an explicit Release followed by the destructor's
    // never exits twice.
    initialised_ = false;
    if (loadExit_) loadExit_();
  }
  library_.reset();
}

std::int32_t DeviceLoader::Init() {
  const std::int32_t status = loadInit_();
  // Any nonzero status leaves the flag clear, so a failed connection never gets Load_Exit.
  initialised_ = status == 0;
  return status;
}

std::optional<std::string> DeviceLoader::CpuType() {
  std::array<char, kCpuTypeBytes> buffer{};
  // A zero return means the loader could not tell; the buffer is discarded.
  if (pegCpuType_(buffer.data()) == 0) return std::nullopt;
  buffer.back() = '\0';  // whatever the library wrote, the text ends inside the buffer
  return std::string(buffer.data());
}

bool DeviceLoader::AlreadyInstalled(const std::string& ceAppName) { return alreadyInstalled_(ceAppName.c_str()) != 0; }

std::int32_t DeviceLoader::FreeSpace() { return pegFreeSpace_(); }

std::int32_t DeviceLoader::Load(std::uint32_t window, const std::string& commandLine) {
  // The loader writes with code of its own: what this process renamed is on disk first.
  platform::FlushRenamedEntries();
  return load_(window, commandLine.c_str());
}

std::string DeviceLoader::LastProblem() const {
  const char* problem = lastProblem_ ? lastProblem_() : nullptr;
  if (problem == nullptr) return {};
  // The text is cut to kMaxProblemBytes first, then trailing line ends go: "Disk full\r\n" returns
  // "Disk full".
  std::string text = std::string(problem).substr(0, kMaxProblemBytes);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace installer
