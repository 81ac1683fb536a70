#pragma once
// Scripted driving: a line-based script of user actions run against the real
// program. The runner stands in for the host's input: whenever the window system
// is idle it performs the next line (or lets the virtual clock run on).
//
// One command per line; '#' starts a comment line; blank lines are skipped.
//   press X Y | move X Y | release X Y   stylus at screen pixel (X, Y)
//   tap X Y                              press and release
//   hold X Y                             press, then let the clock run past the hold time
//                                        (kScriptHoldMs); a release should follow
//   key NAME [shift] [ctrl]              enter escape tab space back delete left right up
//                                        down home end pageup pagedown f1..f12, a letter
//                                        or a digit; with shift or ctrl held
//   command ID                           a menu command to the active window
//   click ID                             tap the control ID of the active window
//   type ID TEXT                         focus the edit box ID, select all, type TEXT
//   select ID INDEX                      choose entry INDEX of the drop-down list ID, or tab
//                                        INDEX of a property sheet (tab strip id kTabStripId)
//   ok | cancel                          accept or cancel the active dialog
//   answer yes|no|ok|cancel              press that button of the open message box
//   wait MS                              let MS milliseconds pass (timers fire)
//   screenshot FILE                      write the screen as PNG
//   expect-text TEXT                     fail unless a visible window or control shows TEXT
//   dump [FILE]                          the visible windows and controls as JSON
// An error stops the script with its line number and a message.
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/host_port.h"

namespace ui {

class Window;

// How long "hold" keeps the stylus down: past the 800 ms tap-and-hold time.
inline constexpr int kScriptHoldMs = 1000;

struct ScriptLine {
  int number = 0;  // 1-based line in the script text
  std::string verb;
  std::vector<std::string> args;  // TEXT arguments keep their spaces as one argument
};

struct ScriptParseResult {
  std::vector<ScriptLine> lines;
  std::string error;  // "line N: ..." when the script is malformed
  bool ok() const { return error.empty(); }
};

// Checks every line's verb and argument count and form before anything runs.
ScriptParseResult ParseScript(std::string_view text);

// Reads and checks a script file (a regular file of at most kMaxScriptFileBytes); a file
// that cannot be read is an error too.
inline constexpr std::uintmax_t kMaxScriptFileBytes = 64 * 1024 * 1024;
ScriptParseResult LoadScriptFile(const std::string& path);

class ScriptRunner : public HostPort {
 public:
  // display: where screens go as well (the SDL window), or nullptr.
  ScriptRunner(std::vector<ScriptLine> lines, HostPort* display = nullptr);

  void Present(const gfx::Surface& screen) override;
  bool ShowsScreen() const override { return display_ != nullptr && display_->ShowsScreen(); }
  bool WaitForInput(WindowSystem& system, std::optional<uint64_t> deadlineMs) override;
  void Raise() override {
    if (display_) display_->Raise();
  }

  bool Finished() const { return finished_; }
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // Relative screenshot and dump paths are taken from here.
  void SetBaseDirectory(std::string dir) { baseDir_ = std::move(dir); }
  // Where screenshots come from (default: the composed screen); a real window's
  // own pixels when it is shown.
  void SetScreenshotSource(std::function<std::optional<gfx::Surface>()> source) {
    screenshotSource_ = std::move(source);
  }
  // Where "dump" without a file writes (default: standard output).
  void SetDumpStream(std::ostream* out) { dumpStream_ = out; }

 private:
  void Execute(WindowSystem& system, const ScriptLine& line);
  void Fail(const ScriptLine& line, const std::string& message);
  std::string PathFor(const std::string& name) const;

  std::vector<ScriptLine> lines_;
  HostPort* display_;
  size_t next_ = 0;
  std::optional<uint64_t> waitUntilMs_;
  struct Awaiting {
    ScriptLine line;
    std::string text;
    std::chrono::steady_clock::time_point until;
  };
  std::optional<Awaiting> awaiting_;
  bool finished_ = false;
  std::string error_;
  std::string baseDir_;
  std::ostream* dumpStream_ = nullptr;
  std::function<std::optional<gfx::Surface>()> screenshotSource_;
};

// The visible windows and controls, front-most top-level window first, as JSON.
std::string DumpWindows(WindowSystem& system);
// True when some visible window or control shows text (a substring of its text).
bool AnyWindowShows(WindowSystem& system, std::string_view text);

}  // namespace ui
