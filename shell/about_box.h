#pragma once
#include <string>

#include "platform/system/random.h"
#include "platform/ui/dialog.h"

struct Settings;

// The About box (dialog 100), which is also the tips screen of every start: the banner,
// a tip drawn at random, the extension library's version, what the display can do and
// where the star data came from, and "Show tip at start". A library older than version
// 30 is refused: the box says so and the program ends once the box closes.
class AboutBox : public ui::Dialog {
public:
    AboutBox(ui::Window* owner, Settings& settings, platform::Random& random, int starDataStatus);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;

private:
    Settings& settings_;
    platform::Random& random_;
    int starDataStatus_;
};

// The dialog resource.
ui::DialogTemplate AboutBoxTemplate();

// Tips 0 to 18.
inline constexpr int kTipCount = 19;
std::string_view TipText(int index);

// The tip for the next random numbers: r = value AND 31, drawn again until below 19.
int DrawTipIndex(platform::Random& random);

inline constexpr std::string_view kIncorrectLibraryMessage = "Sorry, the incorrect library has being loaded!";
