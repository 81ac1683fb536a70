#pragma once
// Dialogs driven by a script on the handheld screen, with the program's dialog
// colours and bitmaps, and what their controls showed read back from a dump.
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/ui/shell.h"
#include "platform/ui/tests/ui_test_support.h"
#include "resources/handheld/bitmaps/bitmap_resources.h"

// What one control showed in a dump: its text, and whether it was enabled and checked.
struct ControlState {
    std::string text;
    bool enabled = false;
    bool checked = false;
};
// Control id -> state, for the controls of one dump of the visible windows.
using ControlStates = std::map<int, ControlState>;

// A JSON string's body as text (the dump escapes quotes, backslashes and control characters).
inline std::string UnescapeJson(const std::string& json) {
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

// One entry per "dump" of a script's output, in order.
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
        dumps.back()[id] = ControlState{UnescapeJson(m[2]), m[3] == "true", m[4] == "true"};
    }
    return dumps;
}

class DialogScript {
public:
    DialogScript() : shell_(system_.System()) {
        system_.System().SetDialogColours(gfx::kBlack, gfx::Rgb(192, 220, 255));
        system_.System().SetBitmapLoader([](int id) {
            const auto bytes = BitmapResource(id);
            return gfx::LoadBitmapFromMemory(bytes.data(), bytes.size());
        });
    }

    // Installs the script; its "dump" lines are collected for Shown().
    void Drive(const std::string& script) {
        system_.Drive(script);
        system_.Runner().SetDumpStream(&dumps_);
    }
    bool Failed() { return system_.Runner().Failed(); }
    std::string Error() { return system_.Runner().Error(); }
    ui::WindowSystem& System() { return system_.System(); }
    ui::Shell& Shell() { return shell_; }

    std::string DumpText() const { return dumps_.str(); }
    // Every "dump" of the script so far, in order.
    std::vector<ControlStates> Dumps() const { return ParseDumps(DumpText()); }

    // The text each control id showed in the last "dump" (later entries win).
    std::map<int, std::string> Shown() const {
        std::map<int, std::string> shown;
        static const std::regex entry(R"re("id": (-?\d+), "text": "((?:[^"\\]|\\.)*)")re");
        const std::string text = dumps_.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
            shown[std::stoi((*it)[1])] = (*it)[2];
        return shown;
    }
    // The selection of a drop-down list in the last dump, -2 when it was not there.
    int ShownSelection(int id) const {
        const std::regex entry("\"id\": " + std::to_string(id) + R"re(, [^\n]*"selection": (-?\d+))re");
        const std::string text = dumps_.str();
        int selection = -2;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
            selection = std::stoi((*it)[1]);
        return selection;
    }

private:
    ui::testing::ScriptedSystem system_;
    ui::Shell shell_;
    std::ostringstream dumps_;
};
