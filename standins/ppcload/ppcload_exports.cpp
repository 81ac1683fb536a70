// The device loader library's exports, by the names and types the installer binds: it loads
// "ppcload.dll" at run time and looks up these seven functions, and, where it knows it,
// Load_LastProblem, to show the user what a failed Load could not do and where. Everything else stays hidden
// (exports.map). The owner window handle of Load is 32 bits wide, as the installer passes it.
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/system/atomic_file.h"
#include "standins/ppcload/device_loader.h"

namespace {

standins::DeviceLoader& TheLoader() {
  static standins::DeviceLoader loader(platform::ProcessEnvironment());
  return loader;
}

std::string& LastProblem() {
  static std::string problem;
  return problem;
}

}  // namespace

extern "C" {

std::int32_t Load_Init() { return TheLoader().Init(); }

void Load_Exit() { TheLoader().Exit(); }

std::int32_t Load_PegCpuType(char* buffer) { return TheLoader().CpuType(buffer) ? 1 : 0; }

std::int32_t Load_AlreadyInstalled(const char* application) {
  return application != nullptr && TheLoader().AlreadyInstalled(application) ? 1 : 0;
}

std::int32_t Load_PegFreeSpace() { return TheLoader().FreeSpace(); }

std::int32_t Load(std::uint32_t ownerWindow, const char* commandLine) {
  // Nothing is asked of the user, so the owner window is not needed.
  (void)ownerWindow;
  std::ostringstream problem;
  const std::int32_t status =
      commandLine == nullptr ? standins::kLoadBadCommandLine : TheLoader().Load(commandLine, problem);
  LastProblem() = problem.str();
  std::cerr << LastProblem();
  // This library's commits keep their own list of folders to flush: all on disk before the
  // installer goes on.
  platform::FlushRenamedEntries();
  return status;
}

// What the last Load could not do, where, and whether it took its changes back; "" after success.
const char* Load_LastProblem() { return LastProblem().c_str(); }

// Bound with the others but never called: load scripts register their file types with registry
// steps, so there is nothing to register separately, and the answer is 0 (nothing registered).
std::int32_t Load_RegisterFileInfo() { return 0; }

}  // extern "C"
