#pragma once
// Dialogs driven by a script on the handheld screen, with the program's dialog
// colours and bitmaps, and what their controls showed read back from a dump.
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "platform/gfx/gfx.h"
#include "platform/ui/shell.h"
#include "platform/ui/tests/ui_test_support.h"
#include "resources/handheld/bitmaps/bitmap_resources.h"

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
