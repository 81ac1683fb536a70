#include "shell/termination_signals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t gTerminationRequested = 0;

void NoteTermination(int) { gTerminationRequested = 1; }

}  // namespace

void InstallTerminationHandlers() {
    struct sigaction action {};
    action.sa_handler = NoteTermination;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait for input returns at once, so the request is seen soon.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool TerminationRequested() { return gTerminationRequested != 0; }
