#pragma once
// Runs a program under a series of address-space limits (ulimit -v) and sorts out how it
// ended each time: a program short of memory must end with "NAME: Not enough memory" and
// status 1, never with an abort.
#include <csignal>
#include <string>
#include <vector>

struct MemoryLimitRuns {
  int endedWithMessage = 0;          // status 1 and the message
  std::vector<std::string> wrong;    // "LIMIT KB: status N: output" of every other ending
};

// run(shellPrefix) starts the program after the prefix ("ulimit -v N;") and gives back
// {exitCode, output} with the program's standard error in the output. starts(shellPrefix)
// tells whether the program gets as far as its own code under that prefix at all (its --help
// ends well): where it does not, the system's loader or the C++ runtime ran out first, and
// how the run ended says nothing of the program.
template <typename Run, typename Starts>
MemoryLimitRuns RunUnderMemoryLimits(const std::string& program, int fromKb, int toKb, int stepKb, Run run,
                                     Starts starts) {
  MemoryLimitRuns runs;
  for (int kb = fromKb; kb <= toKb; kb += stepKb) {
    const std::string limit = "ulimit -v " + std::to_string(kb) + ";";
    const auto [exitCode, output] = run(limit);
    if (exitCode == 1 && output.find(program + ": Not enough memory") != std::string::npos) {
      ++runs.endedWithMessage;
      continue;
    }
    // 0: it ran; 127: the system's loader could not map its libraries; an abort with
    // nothing said but the shell's "Aborted": the C++ runtime's own start-up, before
    // main, found no memory (an allocation failing later says "terminate called ...").
    const bool abortedBeforeMain = exitCode == 128 + SIGABRT && (output.empty() || output == "Aborted\n");
    if (exitCode == 0 || exitCode == 127 || abortedBeforeMain || !starts(limit)) continue;
    runs.wrong.push_back(std::to_string(kb) + " KB: status " + std::to_string(exitCode) + ": " + output);
  }
  return runs;
}
