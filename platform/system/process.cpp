#include "platform/system/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/system/atomic_file.h"

extern char** environ;

namespace platform {
namespace {

constexpr int kSignalExitBase = 128;
constexpr std::chrono::milliseconds kWaitPollInterval{5};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The program word: quoted up to the closing quote, or up to the first blank.
std::pair<std::string, std::string_view> SplitProgramWord(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  // An unclosed quote makes the rest of the line the program word and leaves no arguments.
  if (!line.empty() && line.front() == '"') {
    const std::size_t close = line.find('"', 1);
    const std::string word(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return {word, close == std::string_view::npos ? std::string_view{} : line.substr(close + 1)};
  }
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return {std::string(line.substr(0, end)), line.substr(end)};
}

std::vector<std::string> SplitArguments(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) return words;
    std::string word;
    bool quoted = false;
    // Blanks end a word only outside quotes; a quoted stretch may start anywhere in a word.
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
      std::size_t backslashes = 0;
      while (i < line.size() && line[i] == '\\') ++backslashes, ++i;
      // Backslashes count only before a quote: 2n of them give n backslashes and the quote toggles
      // quoting, 2n+1 give n and a literal quote. Trace: a\\\"b has three, so the word is a\"b.
      if (i < line.size() && line[i] == '"') {
        word.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          word += '"';
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        // Backslashes before any other byte stay as they are.
        word.append(backslashes, '\\');
        if (i < line.size() && (quoted || !IsBlank(line[i]))) word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
}

Result<pid_t> Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::vector<std::pair<std::string, std::string>>& additions) {
  // argv[0] is the host path; the pointers in argv and envp point into these stores, which must
  // stay alive until posix_spawn returns.
  std::vector<std::string> argumentStore{program.string()};
  argumentStore.insert(argumentStore.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : argumentStore) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::vector<std::string> environmentStore;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view entry(*variable);
    const std::string_view name = entry.substr(0, entry.find('='));
    // Inherited variables whose names appear in `additions` are dropped, so each such name ends up
    // with the added value alone.
    const bool replaced = std::any_of(additions.begin(), additions.end(), [&](const auto& a) { return a.first == name; });
    if (!replaced) environmentStore.emplace_back(entry);
  }
  for (const auto& [name, value] : additions) environmentStore.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& entry : environmentStore) envp.push_back(entry.data());
  envp.push_back(nullptr);

  // The program may act on what this one wrote: the renames are on disk before it starts.
  FlushRenamedEntries();
  pid_t pid = -1;
  // No file actions or attributes are given: the child inherits this process's descriptors, except
  // those marked close-on-exec.
  const int error = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data());
  if (error != 0)
    return Status::Failure(StatusCode::IoError, "could not start " + program.string() + ": " + std::strerror(error));
  return pid;
}

int ExitCodeOf(int waitStatus) {
  // A child killed by a signal reports 128 plus the signal's number: signal 9 gives 137.
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : kSignalExitBase + WTERMSIG(waitStatus);
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  auto [program, rest] = SplitProgramWord(commandLine);
  std::vector<std::string> words;
  // A blank or empty line yields no words; otherwise the program word comes first, even when it is
  // empty.
  if (program.empty() && rest.empty()) return words;
  words.push_back(std::move(program));
  for (std::string& argument : SplitArguments(rest)) words.push_back(std::move(argument));
  return words;
}

Result<Process> StartProcess(const StandInTable& standIns, const MachineRoot& root, const ProcessLaunch& launch) {
  std::string_view line = launch.commandLine;
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  if (line.empty()) return Status::Failure(StatusCode::InvalidPath, "cannot start a program: empty command line");

  // Candidate splits into program and arguments: the quoted word, or each blank in turn.
  std::vector<std::pair<std::string, std::string_view>> candidates;
  if (line.front() == '"') {
    candidates.push_back(SplitProgramWord(line));
  } else {
    // Unquoted, every blank may end the program word: for C:\Program Files\App.exe -x the
    // candidates are C:\Program, then C:\Program Files\App.exe, then the whole line.
    for (std::size_t end = 0; end != std::string_view::npos;) {
      end = line.find_first_of(" \t", end + 1);
      candidates.emplace_back(std::string(line.substr(0, end)),
                              end == std::string_view::npos ? std::string_view{} : line.substr(end));
    }
  }
  Status firstFailure;
  for (const auto& [program, arguments] : candidates) {
    Result<std::filesystem::path> host = FindStandIn(standIns, root, program, ".exe");
    if (!host) {
      if (firstFailure.ok()) firstFailure = host.status;
      continue;
    }
    Result<pid_t> pid = Spawn(*host, SplitArguments(arguments), launch.environment);
    if (!pid) return pid.status;
    return Process{*pid, *host};
  }
  return Status::Failure(StatusCode::NotFound, "cannot start \"" + launch.commandLine + "\": " + firstFailure.message);
}

Result<std::optional<int>> WaitForProcess(Process& process, std::optional<std::chrono::milliseconds> timeout) {
  if (process.pid <= 0) return Status::Failure(StatusCode::NotFound, "no process to wait for");
  // Without a timeout waitpid blocks; with one it polls every 5 ms until the deadline, and a zero
  // timeout checks once.
  const auto deadline = std::chrono::steady_clock::now() + timeout.value_or(std::chrono::milliseconds(0));
  while (true) {
    int waitStatus = 0;
    const pid_t done = ::waitpid(process.pid, &waitStatus, timeout ? WNOHANG : 0);
    if (done == process.pid) {
      // The child is reaped, so the pid is cleared; a later wait fails with NotFound.
      process.pid = -1;
      return std::optional<int>(ExitCodeOf(waitStatus));
    }
    // An interrupted wait is retried.
    if (done < 0 && errno != EINTR)
      return Status::Failure(StatusCode::IoError, "could not wait for " + process.hostProgram.string() + ": " + std::strerror(errno));
    // An empty optional means the child is still running.
    if (done == 0 && std::chrono::steady_clock::now() >= deadline) return std::optional<int>();
    if (done == 0) std::this_thread::sleep_for(kWaitPollInterval);
  }
}

void ReleaseProcess(Process& process) {
  if (process.pid <= 0) return;
  // The detached thread reaps the child whenever it ends, so it leaves no zombie; the Process no
  // longer refers to it.
  std::thread([pid = process.pid] {
    int ignored = 0;
    while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  process.pid = -1;
}

}  // namespace platform
