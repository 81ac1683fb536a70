#pragma once
// Driving the dialogs of this folder by script, and reading back what they showed.
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/shell.h"
#include "platform/ui/tests/ui_test_support.h"

namespace dialogs_testing {

struct ControlState {
    std::string text;
    bool enabled = false;
    bool checked = false;
};
// Control id -> state, for the controls of one dump of the visible windows.
using ControlStates = std::map<int, ControlState>;

// A JSON string's body as text (the dump escapes quotes, backslashes and control characters).
inline std::string Unescape(const std::string& json) {
    std::string text;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] != '\\' || i + 1 >= json.size()) {
            text += json[i];
        } else if (json[i + 1] == 'u' && i + 5 < json.size()) {
            text += static_cast<char>(std::stoi(json.substr(i + 2, 4), nullptr, 16));
            i += 5;
        } else {
            text += json[++i];
        }
    }
    return text;
}

// One entry per "dump" line of the script, in order.
inline std::vector<ControlStates> ParseDumps(const std::string& output) {
    static const std::regex control(
        R"re("id": (\d+), "text": "((?:[^"\\]|\\.)*)", "rect": \[[^\]]*\], "enabled": (true|false)(?:, "focused": true)?(?:, "checked": (true|false))?)re");
    std::vector<ControlStates> dumps;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line == "[") {
            dumps.emplace_back();
            continue;
        }
        std::smatch m;
        if (dumps.empty() || !std::regex_search(line, m, control)) continue;
        const int id = std::stoi(m[1]);
        if (id <= 0) continue;
        dumps.back()[id] = ControlState{Unescape(m[2]), m[3] == "true", m[4] == "true"};
    }
    return dumps;
}

// A handheld window system with the shell and the program's dialog colours,
// whose script's dumps are kept for the test.
class DialogDriver {
public:
    DialogDriver() { system_.System().SetDialogColours(gfx::kBlack, gfx::Rgb(192, 220, 255)); }

    void Drive(const std::string& script) {
        system_.Drive(script);
        system_.Runner().SetDumpStream(&dumps_);
    }
    // After the dialog ran: the script must have run to its end without an error.
    void ExpectScriptRan() const {
        EXPECT_FALSE(system_.Runner().Failed()) << system_.Runner().Error();
    }
    std::vector<ControlStates> Dumps() const { return ParseDumps(dumps_.str()); }

    ui::WindowSystem& System() { return system_.System(); }
    ui::Shell& Shell() { return shell_; }

private:
    mutable ui::testing::ScriptedSystem system_;
    ui::Shell shell_{system_.System()};
    std::ostringstream dumps_;
};

}  // namespace dialogs_testing
