/*
 * Builds and runs the About box, which also serves as the tip screen. AboutBoxTemplate lays out a
 * banner, two fixed labels, five static lines and a checkbox, and OnInitDialog fills those lines
 * each time the box opens. The tip comes from DrawTipIndex, which keeps drawing five-bit values
 * from the shared random source until one names a tip; TipText then maps that index to its string.
 * The box only reads display flags from the shared settings, except for the show-tip flag, which
 * OnCommand toggles. An extension library below the minimum version gets a warning and a posted
 * quit request.
 */
#include "shell/about_box.h"

#include <array>
#include <cstdio>

#include "engine/star_catalogue.h"
#include "extlib/nx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_system.h"
#include "resources/handheld/resource_ids.h"
#include "settings/settings.h"
#include "dialogs/dialog_template_builder.h"

namespace {

// Control ids shared by the template, OnInitDialog and OnCommand. Changing one in only one place
// leaves that control unfilled or unanswered.
constexpr int kShowTipCheck = 1014;
constexpr int kTipText = 1016;
constexpr int kLibraryLine = 1022;
constexpr int kStretchLine = 1023;
constexpr int kColourLine = 1024;
constexpr int kStarDataLine = 1025;
// Keeps the low five bits of a random value, giving 0 to 31, which is enough to reach all 19 tips.
// Values from 19 to 31 are drawn again.
constexpr unsigned kTipMask = 31;
// A library older than this does not have what the program needs.
constexpr int kQuitCodeRejectedLibrary = 1;

// Indexed by the number DrawTipIndex returns. The array length is kTipCount, so the bounds check
// in TipText and this table always agree.
constexpr std::array<std::string_view, kTipCount> kTips = {
    "If the sky looks wrong, double-check your TimeZone setting as well as your location.",
    "Visit the Velmora website for news on upgrades and new Pocket PC programs.",
    "Try and find as many Messier objects as you can in one night!",
    "Toggle the outlines off and on to teach yourself the constellation names.",
    "Use the Extras setting to use the cursor control as a Zoom feature.",
    "Select Real Time mode to prevent your Pocket PC from powering down.",
    "Set up the Update feature, and Noctaris becomes a personal time machine!",
    "Set Update to 5 second jumps every 5 seconds for a 'real time' view of the sky.",
    "If you Goto an object and can't see  it, it could be hidden below the horizon.",
    "Don't for get you can tap a location to center it in the screen.",
    "Switch outlines on and stars off to make looking around the sky a lot quicker.",
    "Turn off planets if you don't need them, as this will speed up calculations.",
    "If you know the location of an object, use the Goto Ra/Dec dialog to enter the values.",
    "Remember to set Daylight Saving Time if necessary! It's in the Set Time/Date dialog.",
    "Tap, hold and drag to quickly zoom in or out of the display.",
    "Switch on the 'Real Size' Display option for a more realistic view of the Sun and Moon.",
    "Tap-and-hold on an object to bring up more information.",
    "The Orrery Mode display gives you a view of the planets from above the sun: try animating it!",
    "Twilight causes the sky colour to change.",
};

}  // namespace

std::string_view TipText(int index) {
    // Any index outside 0 to 18 gives an empty view instead of reading past the table. For
    // example, both TipText(19) and TipText(-1) are empty.
    return index >= 0 && index < kTipCount ? kTips[static_cast<std::size_t>(index)] : std::string_view();
}

int DrawTipIndex(platform::Random& random) {
    // Masking and then discarding out-of-range values keeps the 19 indices equally likely when the
    // low bits are uniform. For example, 37 & 31 = 5 returns tip 5, while 57 & 31 = 25 is not
    // below 19 and draws again.
    for (;;) {
        const int r = static_cast<int>(random.Next() & kTipMask);
        if (r < kTipCount) return r;
    }
}

// The builder supplies the dialog id, caption, size, banner and the two centred labels. The
// remaining controls are appended directly so that their ids match the constants above.
ui::DialogTemplate AboutBoxTemplate() {
    ui::DialogTemplate about = DialogTemplateBuilder(kDialogAbout, "Noctaris 2000", 160, 174)
                                   .Banner()
                                   .Label("NoctarisPro: the sky in your pocket", {13, 30, 133, 8}, ui::kStaticCentre)
                                   .Label("Version 2.0 for the emulated handheld", {13, 41, 133, 8}, ui::kStaticCentre)
                                   .Template();
    // The lines the box fills in when it opens.
    const auto line = [](int id, std::string text, ui::DuRect rect) {
        // Each line is a plain visible static control. Its text here is replaced by OnInitDialog
        // when the box opens.
        return ui::ControlTemplate{
            .kind = ui::ControlKind::Static, .id = id, .text = std::move(text), .rect = rect, .style = ui::kStyleVisible};
    };
    about.controls.push_back(line(kTipText, "Pointless tip?", {6, 68, 148, 37}));
    // Two columns of two lines each: library and stretch on the left at x 6, colour and star data
    // on the right at x 92, in rows at y 110 and 121.
    about.controls.push_back(line(kLibraryLine, "", {6, 110, 72, 8}));
    about.controls.push_back(line(kStretchLine, "", {6, 121, 72, 8}));
    about.controls.push_back(line(kColourLine, "", {92, 110, 62, 8}));
    about.controls.push_back(line(kStarDataLine, "", {92, 121, 62, 8}));
    // The template leaves the checkbox's state alone; OnInitDialog checks it from the settings.
    about.controls.push_back(
        ui::ControlTemplate{.kind = ui::ControlKind::CheckBox, .id = kShowTipCheck, .text = "Show tip at start",
                            .rect = {6, 131, 112, 13}});
    return about;
}

// Keeps references to the settings and the random source, so both must outlive the box. The
// template is built afresh for each box.
AboutBox::AboutBox(ui::Window* owner, Settings& settings, platform::Random& random, int starDataStatus)
    : ui::Dialog(AboutBoxTemplate(), owner), settings_(settings), random_(random), starDataStatus_(starDataStatus) {}

bool AboutBox::OnInitDialog() {
    // Without a current shell this step is skipped. With one, the box takes the full screen,
    // showing the taskbar and hiding the SIP button.
    if (ui::Shell* shell = ui::Shell::Current()) shell->FullScreen(this, ui::kShowTaskbar | ui::kHideSipButton);
    CheckItem(kShowTipCheck, IsOn(settings_, DisplayFlag::showTipAtStart));
    // Each opening draws a new tip and advances the shared random source.
    SetItemText(kTipText, TipText(DrawTipIndex(random_)));

    char line[32];
    // The 19-character prefix plus at most 11 characters for an int fits the 32-byte buffer with
    // its terminator.
    std::snprintf(line, sizeof line, "Library Reference: %d", NxVersion());
    SetItemText(kLibraryLine, line);
    // The check comes after the version line is set, so the rejected number is still shown.
    // PostQuit only posts exit code 1, so the rest of this method still runs and fills the
    // remaining lines.
    if (NxVersion() < kNxMinimumVersion) {
        ui::MessageBox(this, kIncorrectLibraryMessage, "", ui::kMbOk | ui::kMbIconExclamation);
        System().PostQuit(kQuitCodeRejectedLibrary);
    }
    SetItemText(kStretchLine, IsOn(settings_, DisplayFlag::noStretchBlt) ? "StretchBlt: No" : "StretchBlt: Yes");
    // Kept in a variable because the star-data line below may reuse this text.
    const std::string_view colour = IsOn(settings_, DisplayFlag::colourCapable) ? "Color: Yes" : "Color: No";
    SetItemText(kColourLine, colour);
    // The status line is written into the buffer the colour line left behind: an unknown
    // status shows that line again.
    const bool known = starDataStatus_ >= kStarDataNone && starDataStatus_ <= kStarDataStorageCard;
    SetItemText(kStarDataLine, known ? StarDataStatusText(starDataStatus_) : colour);
    return true;
}

bool AboutBox::OnCommand(int id, int code, ui::WindowHandle source) {
    // The check is the only command handled here; every other command goes to the base dialog.
    if (id == kShowTipCheck && code == ui::notify::kClicked) {
        uint8_t& show = settings_.displayFlags[DisplayFlag::showTipAtStart];
        // Flips the stored byte on each click rather than reading the checkbox. The two agree
        // because OnInitDialog set the check from this same flag. Any nonzero value becomes 0.
        show = show ? 0 : 1;
        return true;
    }
    return ui::Dialog::OnCommand(id, code, source);
}
