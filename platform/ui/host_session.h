#pragma once
// What a program's main needs to put the window system on a host: the SDL window or
// the headless backend, optionally driven by a script file, with the host's clock.
//
//   ui::HostSessionOptions options{...};
//   std::string error;
//   auto session = ui::HostSession::Open(options, &error);   // nullptr: error says why
//   ui::WindowSystem system(session->Clock(), flavour, options.screen);
//   session->Attach(system);
//   ... run the program ...
//   return session->ExitCode(programExitCode);
#include <memory>
#include <string>

#include "platform/host/host.h"
#include "platform/ui/host_bridge.h"
#include "platform/ui/script.h"
#include "platform/ui/types.h"

namespace ui {

struct HostSessionOptions {
  bool headless = false;
  int scale = 2;                // window pixels per screen pixel; 0: the largest that fits
  std::string scriptPath;       // empty: no script
  std::string title = "Noctaris";
  Size screen{240, 320};
};

class HostSession {
 public:
  static std::unique_ptr<HostSession> Open(const HostSessionOptions& options, std::string* error);

  TimeSource& Clock() { return *bridge_; }
  void Attach(WindowSystem& system);
  ScriptRunner* Script() { return runner_.get(); }
  // The program's exit code, or 1 (with the script's error on stderr) when the script failed.
  int ExitCode(int programExitCode) const;

 private:
  HostSession() = default;
  std::unique_ptr<host::Host> host_;
  std::unique_ptr<HostBridge> bridge_;
  std::unique_ptr<ScriptRunner> runner_;
  std::string scriptPath_;
};

}  // namespace ui
