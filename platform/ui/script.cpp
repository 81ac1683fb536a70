/*
 * Reads scripts of one command per line and plays them against a window system. ParseScript checks
 * every line against the verb table, the key names and the answer names, so ScriptRunner can take
 * its arguments as valid; at run time a line fails only on what depends on the windows at that
 * moment. The runner takes one step per WaitForInput call. It injects stylus and key input
 * directly and posts most other actions as tasks that look their window up again by handle when
 * they run. A pending wait or await holds back the next line, and only the first failure is kept.
 */
#include "platform/ui/script.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "platform/gfx/png_io.h"
#include "platform/system/excerpt.h"
#include "platform/system/readable_file.h"
#include "platform/ui/button.h"
#include "platform/ui/choosable.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "platform/ui/window.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {

// How often an await looks again at what the windows show.
constexpr std::chrono::milliseconds kAwaitPollInterval{20};

struct VerbShape {
  int minArgs;
  int maxArgs;      // the last argument takes the rest of the line when textTail
  bool textTail;
  int intArgs;      // leading arguments that must be integers
};

const std::map<std::string, VerbShape>& Verbs() {
  // For example, type {2, 2, true, 1} takes an integer control id and then the rest of the line as
  // its text, and key takes a key name plus up to two modifiers.
  static const std::map<std::string, VerbShape> verbs = {
      {"press", {2, 2, false, 2}},   {"move", {2, 2, false, 2}},     {"release", {2, 2, false, 2}},
      {"tap", {2, 2, false, 2}},     {"hold", {2, 2, false, 2}},     {"key", {1, 3, false, 0}},
      {"command", {1, 1, false, 1}}, {"click", {1, 1, false, 1}},    {"type", {2, 2, true, 1}},
      {"select", {2, 2, false, 2}},  {"ok", {0, 0, false, 0}},       {"cancel", {0, 0, false, 0}},
      {"answer", {1, 1, false, 0}},  {"wait", {1, 1, false, 1}},     {"screenshot", {1, 1, true, 0}},
      {"expect-text", {1, 1, true, 0}}, {"dump", {0, 1, true, 0}},   {"await", {2, 2, true, 1}},
  };
  return verbs;
}

// The whole string must be a number: "12x", "" and " 12" give nothing, and from_chars accepts no
// leading plus sign.
std::optional<int> ToInt(const std::string& s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

struct KeySpec {
  int key;
  int ch;  // character the key types, 0 for none
};

std::optional<KeySpec> KeyByName(std::string name) {
  // Names are matched lower-cased, so "Enter" and "ENTER" name the same key.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::map<std::string, KeySpec> named = {
      {"enter", {key::kEnter, '\r'}}, {"escape", {key::kEscape, 0x1B}}, {"tab", {key::kTab, '\t'}},
      {"space", {key::kSpace, ' '}},  {"back", {key::kBack, '\b'}},     {"backspace", {key::kBack, '\b'}},
      {"delete", {key::kDelete, 0}},  {"left", {key::kLeft, 0}},        {"right", {key::kRight, 0}},
      {"up", {key::kUp, 0}},          {"down", {key::kDown, 0}},        {"home", {key::kHome, 0}},
      {"end", {key::kEnd, 0}},        {"pageup", {key::kPageUp, 0}},    {"pagedown", {key::kPageDown, 0}},
      {"shift", {key::kShift, 0}},
  };
  if (auto it = named.find(name); it != named.end()) return it->second;
  // "f" followed by 1 to 12 names a function key, so "F5" is kF1 + 4. "f13" gives nothing, and a
  // lone "f" falls through to the letter case.
  if (name.size() >= 2 && name[0] == 'f') {
    if (auto n = ToInt(name.substr(1)); n && *n >= 1 && *n <= 12) return KeySpec{key::kF1 + *n - 1, 0};
  }
  // A single letter or digit is its upper-case code, and its character is the lower-cased letter,
  // upper-cased later when shift is given. "A" gives key 0x41 and character 'a'.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    int upper = std::toupper(static_cast<unsigned char>(name[0]));
    return KeySpec{upper, name[0]};
  }
  return std::nullopt;
}

const std::map<std::string, int>& AnswerIds() {
  static const std::map<std::string, int> ids = {
      {"yes", kIdYes}, {"no", kIdNo}, {"ok", kIdOk}, {"cancel", kIdCancel}};
  return ids;
}

// The visible window with this id in the tree below root (root itself excluded).
Window* FindControl(Window& root, int id) {
  // Depth-first, and the first match wins; a hidden window and everything below it are skipped.
  for (Window* c : root.Children()) {
    if (!c->IsVisible()) continue;
    if (c->Id() == id) return c;
    if (Window* below = FindControl(*c, id)) return below;
  }
  return nullptr;
}

void SendClicked(Window& target, int id) {
  Message m;
  m.kind = MessageKind::Command;
  m.id = id;
  m.code = notify::kClicked;
  target.Send(m);
}

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void DumpWindow(Window& w, std::ostringstream& out, int depth) {
  std::string indent(static_cast<size_t>(depth) * 2, ' ');
  Rect r = w.WindowRect();
  // Rects are turned into screen coordinates through the parent; a top-level window's rect is
  // taken as it is.
  Point topLeft = w.Parent() ? w.Parent()->ClientToScreen(Point{r.left, r.top}) : Point{r.left, r.top};
  out << indent << "{\"class\": " << JsonString(w.ClassName()) << ", \"id\": " << w.Id()
      << ", \"text\": " << JsonString(w.VisibleText()) << ", \"rect\": [" << topLeft.x << ", " << topLeft.y
      << ", " << topLeft.x + gfx::RectWidth(r) << ", " << topLeft.y + gfx::RectHeight(r) << "]"
      << ", \"enabled\": " << (w.IsEnabled() ? "true" : "false");
  if (w.HasFocus()) out << ", \"focused\": true";
  // Only check boxes and radio buttons report a check state, and only drop-down lists report their
  // selection and items.
  if (auto* b = dynamic_cast<Button*>(&w); b && (b->Kind() == ButtonKind::CheckBox || b->Kind() == ButtonKind::Radio)) {
    out << ", \"checked\": " << (b->IsChecked() ? "true" : "false");
  }
  if (auto* list = dynamic_cast<DropDownList*>(&w)) {
    out << ", \"selection\": " << list->Selection() << ", \"items\": [";
    for (int i = 0; i < list->Count(); ++i) out << (i ? ", " : "") << JsonString(list->ItemText(i));
    out << "]";
  }
  // Hidden children are left out, and siblings are separated by commas with none after the last.
  std::vector<Window*> kids;
  for (Window* c : w.Children()) {
    if (c->IsVisible()) kids.push_back(c);
  }
  if (!kids.empty()) {
    out << ", \"children\": [\n";
    for (size_t i = 0; i < kids.size(); ++i) {
      DumpWindow(*kids[i], out, depth + 1);
      out << (i + 1 < kids.size() ? ",\n" : "\n");
    }
    out << indent << "]";
  }
  out << "}";
}

bool TreeShows(Window& w, std::string_view text) {
  if (!w.IsVisible()) return false;
  // A substring match on each visible window; an empty text matches any visible window.
  if (w.VisibleText().find(text) != std::string::npos) return true;
  for (Window* c : w.Children()) {
    if (TreeShows(*c, text)) return true;
  }
  return false;
}

}  // namespace

std::string DumpWindows(WindowSystem& system) {
  std::ostringstream out;
  std::vector<Window*> tops;
  // Visible top-level windows are taken in the reverse of TopLevels order.
  for (auto it = system.TopLevels().rbegin(); it != system.TopLevels().rend(); ++it) {
    if ((*it)->IsVisible()) tops.push_back(*it);
  }
  out << "[\n";
  for (size_t i = 0; i < tops.size(); ++i) {
    DumpWindow(*tops[i], out, 1);
    out << (i + 1 < tops.size() ? ",\n" : "\n");
  }
  out << "]\n";
  return out.str();
}

bool AnyWindowShows(WindowSystem& system, std::string_view text) {
  for (Window* w : system.TopLevels()) {
    if (TreeShows(*w, text)) return true;
  }
  return false;
}

ScriptParseResult ParseScript(std::string_view text) {
  ScriptParseResult result;
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // The count runs before any line is skipped, so error numbers stay equal to the file's line
    // numbers even with blank and comment lines.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    size_t start = raw.find_first_not_of(" \t");
    // Blank lines, and lines whose first non-blank character is #, are skipped.
    if (start == std::string::npos || raw[start] == '#') continue;
    std::string body = raw.substr(start);
    while (!body.empty() && (body.back() == ' ' || body.back() == '\t')) body.pop_back();
    size_t verbEnd = body.find_first_of(" \t");
    ScriptLine line;
    line.number = number;
    line.verb = body.substr(0, verbEnd);
    auto shape = Verbs().find(line.verb);
    // Any error empties the lines, so a result holds either lines or an error, never part of a
    // script.
    auto fail = [&](const std::string& why) {
      result.error = "line " + std::to_string(number) + ": " + why;
      result.lines.clear();
    };
    if (shape == Verbs().end()) {
      fail("unknown command " + platform::QuotedExcerpt(line.verb));
      return result;
    }
    const VerbShape& s = shape->second;
    std::string rest = verbEnd == std::string::npos ? "" : body.substr(verbEnd);
    // Split into words; with a text tail the last argument keeps its spaces.
    size_t pos = 0;
    while (true) {
      size_t b = rest.find_first_not_of(" \t", pos);
      if (b == std::string::npos) break;
      // With a text tail, once the other arguments are read the rest is taken whole: "type 5 hello
      // world" gives "5" and "hello  world".
      if (s.textTail && static_cast<int>(line.args.size()) == s.maxArgs - 1) {
        line.args.push_back(rest.substr(b));
        break;
      }
      size_t e = rest.find_first_of(" \t", b);
      line.args.push_back(rest.substr(b, e == std::string::npos ? std::string::npos : e - b));
      if (e == std::string::npos) break;
      pos = e;
    }
    int n = static_cast<int>(line.args.size());
    if (n < s.minArgs || n > s.maxArgs) {
      fail(line.verb + " takes " +
           (s.minArgs == s.maxArgs ? std::to_string(s.minArgs) : std::to_string(s.minArgs) + " to " + std::to_string(s.maxArgs)) +
           " argument(s), got " + std::to_string(n));
      return result;
    }
    for (int i = 0; i < s.intArgs && i < n; ++i) {
      if (!ToInt(line.args[i])) {
        fail(line.verb + ": " + platform::QuotedExcerpt(line.args[i]) + " is not an integer");
        return result;
      }
    }
    // The dereference holds: both verbs need at least one argument, and the integer check above
    // has already passed on it.
    if ((line.verb == "wait" || line.verb == "await") && *ToInt(line.args[0]) < 0) {
      fail("wait: the time cannot be negative");
      return result;
    }
    if (line.verb == "key") {
      if (!KeyByName(line.args[0])) {
        fail("key: unknown key " + platform::QuotedExcerpt(line.args[0]));
        return result;
      }
      for (int i = 1; i < n; ++i) {
        // Modifiers must match exactly in lower case, unlike the key name.
        if (line.args[i] != "shift" && line.args[i] != "ctrl") {
          fail("key: expected \"shift\" or \"ctrl\" after the key name, got " + platform::QuotedExcerpt(line.args[i]));
          return result;
        }
      }
    }
    // Answer names must be lower case too.
    if (line.verb == "answer" && !AnswerIds().count(line.args[0])) {
      fail("answer: expected yes, no, ok or cancel, got " + platform::QuotedExcerpt(line.args[0]));
      return result;
    }
    result.lines.push_back(std::move(line));
  }
  return result;
}

ScriptParseResult LoadScriptFile(const std::string& path) {
  // The file is read up to kMaxScriptFileBytes; a read error becomes the parse error and names the
  // path.
  const platform::Result<std::string> text = platform::ReadHostFile(path, kMaxScriptFileBytes);
  if (!text) {
    ScriptParseResult failed;
    failed.error = "cannot read the script \"" + path + "\": " + text.status.message;
    return failed;
  }
  return ParseScript(*text);
}

ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, HostPort* display)
    : lines_(std::move(lines)), display_(display) {}

void ScriptRunner::Present(const gfx::Surface& screen) {
  if (display_) display_->Present(screen);
}

void ScriptRunner::Fail(const ScriptLine& line, const std::string& message) {
  // Later failures are dropped, so error_ reports the first.
  if (error_.empty()) error_ = "line " + std::to_string(line.number) + ": " + message;
}

std::string ScriptRunner::PathFor(const std::string& name) const {
  // A name starting with /, or any name when no base directory is set, is used as given; "a.png"
  // under base "out" becomes "out/a.png".
  if (baseDir_.empty() || (!name.empty() && name[0] == '/')) return name;
  return baseDir_ + "/" + name;
}

// Each call takes one step and returns true to be called again, or false once the script has
// finished or failed. A pending await is handled first, then a pending wait, then the next line.
bool ScriptRunner::WaitForInput(WindowSystem& system, std::optional<uint64_t> deadlineMs) {
  if (Failed() || finished_) return false;
  if (awaiting_) {
    // Real time passes here (the virtual clock stands still): what is awaited comes from
    // outside the program, a server's answer posted from its client's thread.
    system.PaintPending();
    // Success clears the await, so the next call runs the next line.
    if (AnyWindowShows(system, awaiting_->text)) {
      awaiting_.reset();
    } else if (std::chrono::steady_clock::now() >= awaiting_->until) {
      Fail(awaiting_->line, "no window shows \"" + awaiting_->text + "\" within " + awaiting_->line.args[0] + " ms");
      awaiting_.reset();
      return false;
    } else {
      std::this_thread::sleep_for(kAwaitPollInterval);
    }
    return true;
  }
  if (waitUntilMs_) {
    // Let the clock run to the next timer or to the end of the wait, whichever is first.
    if (deadlineMs && *deadlineMs < *waitUntilMs_) {
      system.Clock().SleepUntil(*deadlineMs);
    } else {
      system.Clock().SleepUntil(*waitUntilMs_);
      waitUntilMs_.reset();
    }
    return true;
  }
  if (next_ >= lines_.size()) {
    finished_ = true;
    return false;
  }
  const ScriptLine& line = lines_[next_++];
  Execute(system, line);
  // A line that fails stops the run at once.
  return !Failed();
}

void ScriptRunner::Execute(WindowSystem& system, const ScriptLine& line) {
  const std::string& verb = line.verb;
  auto arg = [&](size_t i) { return *ToInt(line.args[i]); };
  // The active window is read once, before the verb, and every check below uses it.
  Window* active = system.ActiveWindow();
  auto needActive = [&]() -> bool {
    if (!active) Fail(line, "no window is active");
    return active != nullptr;
  };

  if (verb == "press" || verb == "move" || verb == "release" || verb == "tap" || verb == "hold") {
    Point p{arg(0), arg(1)};
    Size screen = system.ScreenSize();
    // Points are screen pixels, bounded by the screen size.
    if (p.x < 0 || p.y < 0 || p.x >= screen.cx || p.y >= screen.cy) {
      Fail(line, "point " + line.args[0] + "," + line.args[1] + " is off the screen");
      return;
    }
    if (verb == "press" || verb == "tap" || verb == "hold") system.InjectStylus(StylusAction::Down, p);
    if (verb == "move") system.InjectStylus(StylusAction::Move, p);
    if (verb == "release" || verb == "tap") system.InjectStylus(StylusAction::Up, p);
    // hold presses without releasing and then waits kScriptHoldMs on the clock; a later release
    // ends the press.
    if (verb == "hold") waitUntilMs_ = system.Clock().NowMs() + kScriptHoldMs;
  } else if (verb == "key") {
    KeySpec k = *KeyByName(line.args[0]);
    bool shift = std::find(line.args.begin() + 1, line.args.end(), "shift") != line.args.end();
    bool ctrl = std::find(line.args.begin() + 1, line.args.end(), "ctrl") != line.args.end();
    // The order is modifiers down, key down, the character, key up, then modifiers up in reverse.
    // Shift is reported as held on the Control events when it was given.
    if (shift) system.InjectKey(key::kShift, true, true, false);
    if (ctrl) system.InjectKey(key::kControl, true, shift, true);
    system.InjectKey(k.key, true, shift, ctrl);
    int ch = k.ch;
    // Only letters change with shift; digits and named keys type the same character either way.
    if (shift && ch >= 'a' && ch <= 'z') ch = ch - 'a' + 'A';
    // A Control combination types nothing.
    if (ch && !ctrl) system.InjectChar(ch);
    system.InjectKey(k.key, false, shift, ctrl);
    if (ctrl) system.InjectKey(key::kControl, false, shift, false);
    if (shift) system.InjectKey(key::kShift, false, false, false);
  } else if (verb == "command") {
    if (!needActive()) return;
    int id = arg(0);
    WindowHandle target = active->Handle();
    // The task captures the handle rather than the window and looks it up when it runs, so a
    // window closed in between is skipped. system is captured by reference and must outlive the
    // task.
    system.PostTask([&system, target, id] {
      if (Window* w = system.Find(target)) SendClicked(*w, id);
    });
  } else if (verb == "click" || verb == "type" || verb == "select") {
    if (!needActive()) return;
    Window* control = FindControl(*active, arg(0));
    if (!control) {
      Fail(line, "the active window \"" + active->Text() + "\" has no visible control " + line.args[0]);
      return;
    }
    if (!control->IsEnabled()) {
      Fail(line, "control " + line.args[0] + " is disabled");
      return;
    }
    WindowHandle h = control->Handle();
    if (verb == "click") {
      system.PostTask([&system, h] {
        Window* w = system.Find(h);
        if (!w) return;
        // Buttons get focus and a click, drop-down lists open, and anything else only takes focus.
        if (auto* b = dynamic_cast<Button*>(w)) {
          b->SetFocus();
          b->Click();
        } else if (auto* list = dynamic_cast<DropDownList*>(w)) {
          list->OpenList();
        } else {
          w->SetFocus();
        }
      });
    } else if (verb == "type") {
      auto* edit = dynamic_cast<Edit*>(control);
      if (!edit) {
        Fail(line, "control " + line.args[0] + " is not an edit box");
        return;
      }
      // The focus and select-all task is posted before the characters are injected.
      system.PostTask([&system, h] {
        if (auto* e = dynamic_cast<Edit*>(system.Find(h))) {
          e->SetFocus();
          e->SelectAll();
        }
      });
      // The characters go through the keyboard path, so the box's filters apply.
      for (int c : DecodeUtf8(line.args[1])) system.InjectChar(c);
    } else {
      auto* list = dynamic_cast<Choosable*>(control);
      if (!list) {
        Fail(line, "control " + line.args[0] + " is not a list or a tab strip");
        return;
      }
      int index = arg(1);
      // The index is checked against the choices now, not when the task runs.
      if (index < 0 || index >= list->ChoiceCount()) {
        Fail(line, "control " + line.args[0] + " has no entry " + line.args[1] + " (it has " +
                       std::to_string(list->ChoiceCount()) + ")");
        return;
      }
      system.PostTask([&system, h, index] {
        if (auto* l = dynamic_cast<Choosable*>(system.Find(h))) l->ChooseAsUser(index);
      });
    }
  } else if (verb == "ok" || verb == "cancel") {
    if (!needActive()) return;
    if (!dynamic_cast<Dialog*>(active)) {
      Fail(line, "the active window \"" + active->Text() + "\" is not a dialog");
      return;
    }
    int id = verb == "ok" ? kIdOk : kIdCancel;
    WindowHandle target = active->Handle();
    system.PostTask([&system, target, id] {
      if (Window* w = system.Find(target)) SendClicked(*w, id);
    });
  } else if (verb == "answer") {
    auto* box = dynamic_cast<MessageBoxDialog*>(active);
    if (!box) {
      Fail(line, "no message box is open");
      return;
    }
    int id = AnswerIds().at(line.args[0]);
    auto ids = box->ButtonIds();
    // A button the box lacks fails here; for example, answer cancel on a Yes/No box.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
      Fail(line, "the message box has no " + line.args[0] + " button");
      return;
    }
    WindowHandle target = box->Handle();
    system.PostTask([&system, target, id] {
      if (Window* w = system.Find(target)) SendClicked(*w, id);
    });
  } else if (verb == "wait") {
    // The wait counts from the virtual clock's current time, and WaitForInput moves that clock
    // forward.
    waitUntilMs_ = system.Clock().NowMs() + static_cast<uint64_t>(arg(0));
  } else if (verb == "screenshot") {
    // The screen is presented first so the shot shows the latest drawing. A screenshot source,
    // when set, is tried before the composed screen.
    system.Present();
    std::optional<gfx::Surface> shot;
    if (screenshotSource_) shot = screenshotSource_();
    if (!shot) shot = system.ComposeScreen();
    if (!gfx::WritePng(*shot, PathFor(line.args[0]))) {
      Fail(line, "cannot write screenshot \"" + line.args[0] + "\"");
    }
  } else if (verb == "await") {
    // The deadline is real time on the steady clock, unlike wait.
    awaiting_ = Awaiting{line, line.args[1], std::chrono::steady_clock::now() + std::chrono::milliseconds(arg(0))};
  } else if (verb == "expect-text") {
    // Pending paints are done before the windows' text is searched.
    system.PaintPending();
    if (!AnyWindowShows(system, line.args[0])) Fail(line, "no window shows \"" + line.args[0] + "\"");
  } else if (verb == "dump") {
    std::string json = DumpWindows(system);
    if (line.args.empty()) {
      (dumpStream_ ? *dumpStream_ : std::cout) << json;
    } else {
      std::ofstream out(PathFor(line.args[0]));
      out << json;
      // The stream is checked after writing, so a file that would not open or take the text fails
      // the line.
      if (!out) Fail(line, "cannot write \"" + line.args[0] + "\"");
    }
  }
}

}  // namespace ui
