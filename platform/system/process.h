#pragma once
// Starting programs of the emulated machines. A command line is split by the machines' rules
// (SplitCommandLine); its first word names the program, which runs as its host stand-in or
// host file (stand_ins.h) with the remaining words as its arguments.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/device_paths.h"
#include "platform/system/stand_ins.h"
#include "platform/system/status.h"

namespace platform {

// Words of a command line: blanks separate words; double quotes group blanks into a word;
// 2n backslashes before a quote give n backslashes, 2n+1 give n and a literal quote; other
// backslashes are literal. The first word (the program) ends at its closing quote or first
// blank, backslashes there being plain characters.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

struct ProcessLaunch {
  std::string commandLine;  // "PegHelp.exe NX2000.htp#Main_Contents"
  // Added to the host environment of the program, e.g. the machine's root folder.
  std::vector<std::pair<std::string, std::string>> environment;
};

struct Process {
  pid_t pid = -1;
  std::filesystem::path hostProgram;
};

// Starts the program. An unquoted program path with blanks is tried word by word, shortest
// first, as the machines do ("C:\Program Files\x.exe a" tries "C:\Program" first).
Result<Process> StartProcess(const StandInTable& standIns, const MachineRoot& root, const ProcessLaunch& launch);

// Waits for the program to end and gives its exit code (128 + signal number when a signal
// ended it); nullopt when `timeout` passes first. Without a timeout it waits as long as needed.
Result<std::optional<int>> WaitForProcess(Process& process,
                                          std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// Lets the program run on by itself; its end is collected in the background.
void ReleaseProcess(Process& process);

}  // namespace platform
