#pragma once
// A program's edge against running out of memory: an allocation that fails anywhere
// below main ends the program with "Not enough memory" on standard error and exit
// status 1, not with an abort and a core dump.
#include <functional>
#include <string_view>

namespace platform {

inline constexpr int kNotEnoughMemoryExitCode = 1;

// Runs a program's body and returns its exit status; `program` names it in the message.
// Also covers a failed allocation that meets a function which may not throw (the
// runtime would otherwise terminate the process).
int RunWithinMemory(std::string_view program, const std::function<int()>& body);

}  // namespace platform
