#pragma once
// One running copy of a program per machine. On the device a program finds its running copy by
// searching the top-level windows for its title; here each program runs in a process of its own,
// so a program that starts announces itself on the machine instead, and a second start finds that
// announcement and asks the running copy to come to the front.
//
// The announcement is an exclusive lock on a file in the machine's root folder. The host drops
// the lock when the process ends, however it ends, so a killed program never blocks a later start.
// Requests travel over a local socket named after the machine's root folder and the title, and
// are taken only from processes of the same user. Other machine roots are other machines: their
// programs run side by side.

#include <memory>
#include <string_view>

#include "platform/system/device_paths.h"
#include "platform/system/status.h"

namespace platform {

class RunningInstance {
 public:
  // Announces the program `title` on the machine. Fails with StatusCode::AlreadyExists while a
  // live process holds the announcement, with IoError when the root folder cannot take the lock.
  static Result<std::unique_ptr<RunningInstance>> Claim(const MachineRoot& root, std::string_view title);
  ~RunningInstance();
  RunningInstance(const RunningInstance&) = delete;
  RunningInstance& operator=(const RunningInstance&) = delete;

  // True when at least one "come to the front" request arrived since the last call; never blocks.
  bool TakeShowRequest();

 private:
  RunningInstance(int lockFd, int listenFd) : lockFd_(lockFd), listenFd_(listenFd) {}
  int lockFd_;
  int listenFd_;  // -1 when requests cannot be received
};

// Asks the program holding the announcement of `title` on the machine to come to the front.
// False when no program could be reached.
bool AskRunningInstanceToShow(const MachineRoot& root, std::string_view title);

}  // namespace platform
