/*
 * Runs a program body so that memory exhaustion prints one line and exits with status 1. A
 * bad_alloc that reaches RunWithinMemory is caught there; one that ends in std::terminate is
 * recognised by the installed handler, which exits at once through _exit.
 */
#include "platform/system/memory_exhaustion.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <new>

namespace platform {

namespace {

// Set once before the body runs; the message is written with no allocation of its own.
std::string_view gProgram = "program";

void WriteAll(std::string_view text) {
  while (!text.empty()) {
    // A plain write to the descriptor, with no buffering and no allocation; a failed or
    // zero-length write ends the attempt instead of looping.
    const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void SayNotEnoughMemory() {
  WriteAll(gProgram);
  WriteAll(": Not enough memory\n");
}

[[noreturn]] void Terminate() {
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      SayNotEnoughMemory();
      ::_exit(kNotEnoughMemoryExitCode);
    } catch (...) {
    }
  }
  std::abort();
}

}  // namespace

int RunWithinMemory(std::string_view program, const std::function<int()>& body) {
  // `program` is kept as a view, so its text must stay valid while the body runs and any terminate
  // may follow.
  gProgram = program;
  std::set_terminate(Terminate);
  try {
    return body();
  } catch (const std::bad_alloc&) {
    SayNotEnoughMemory();
    return kNotEnoughMemoryExitCode;
  }
}

}  // namespace platform
