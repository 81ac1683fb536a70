/*
 * Builds the host a program runs on and chooses which HostPort the window system gets. Open
 * creates either a headless host or an SDL window, wraps it in a HostBridge and, when a script
 * path is given, parses the script and puts a ScriptRunner in front of the bridge. Attach then
 * hands the system the runner, or the bridge when there is none, and ExitCode turns a failed
 * script into exit code 1.
 */
#include "platform/ui/host_session.h"

#include <iostream>

#include "platform/host/device_window.h"
#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"
#include "platform/ui/helper_program.h"
#include "platform/ui/window_system.h"

namespace ui {

std::unique_ptr<HostSession> HostSession::Open(const HostSessionOptions& options, std::string* error) {
  std::unique_ptr<HostSession> session(new HostSession());
  if (options.headless) {
    session->host_ = std::make_unique<host::HeadlessHost>(options.screen.cx, options.screen.cy);
  } else {
    // A program started from another's window opens at that window's scale unless told one.
    const int scale = options.scale == host::kFitWindowScale ? StarterWindowScale().value_or(options.scale) : options.scale;
    int shownScale = scale;
    session->host_ = host::OpenSdlHost(options.screen.cx, options.screen.cy, scale, options.title, error, &shownScale);
    if (!session->host_) return nullptr;
    // The scale OpenSdlHost reports back through shownScale, rather than the one asked for, is
    // passed on to the programs this one starts.
    AnnounceWindowScale(shownScale);
  }
  session->bridge_ = std::make_unique<HostBridge>(*session->host_);
  if (!options.scriptPath.empty()) {
    ScriptParseResult parsed = LoadScriptFile(options.scriptPath);
    // A script that does not parse fails the whole Open, and the error gets the script path in
    // front of the parser's message.
    if (!parsed.ok()) {
      if (error) *error = options.scriptPath + ": " + parsed.error;
      return nullptr;
    }
    session->scriptPath_ = options.scriptPath;
    session->runner_ = std::make_unique<ScriptRunner>(parsed.lines, session->bridge_.get());
    if (!options.headless) {
      // Screenshots of the real window are what the window shows.
      HostBridge* bridge = session->bridge_.get();
      session->runner_->SetScreenshotSource([bridge] { return bridge->Host().CaptureScreen(); });
    }
  }
  return session;
}

void HostSession::Attach(WindowSystem& system) {
  system.SetHost(runner_ ? static_cast<HostPort*>(runner_.get()) : bridge_.get());
}

int HostSession::ExitCode(int programExitCode) const {
  if (runner_ && runner_->Failed()) {
    std::cerr << scriptPath_ << ": " << runner_->Error() << "\n";
    return 1;
  }
  return programExitCode;
}

}  // namespace ui
