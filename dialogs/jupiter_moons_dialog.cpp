/*
 * Draws Jupiter and its four large moons in a band and animates them through time. The dialog
 * works on a JupiterMoonsState owned by the caller. OnInitDialog restarts that state at the day
 * number for the given civil time and observer, and the arrow buttons start one timer that adds
 * `step` days per tick. Each change goes through ShowDayNumber, which recomputes the moon offsets
 * and invalidates, so OnPaint redraws through PaintJupiterMoons. Speed comes from the tick
 * interval, not from the step size, and the offset text shows the signed step count as hours from
 * the start.
 */
#include "dialogs/jupiter_moons_dialog.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "dialogs/dialog_template_builder.h"
#include "dialogs/typing_shell.h"
#include "dialogs/side_view_colours.h"
#include "engine/jupiter_moons.h"
#include "platform/gfx/gfx.h"
#include "platform/ui/paint_util.h"
#include "resources/handheld/resource_ids.h"
#include "resources/handheld/side_view_texts.h"
#include "settings/settings.h"

namespace {

constexpr int kMoonsWidthDu = 160;
constexpr int kMoonsHeightDu = 161;

// The band the moons are drawn in, the four lines framing it, and the line the
// moons stand on (pixels).
constexpr gfx::Rect kBand{30, 70, 216, 140};
// One pixel outside the band on each side, as {left, top, right, bottom}: rows 69 and 141, columns
// 29 and 217.
constexpr gfx::Rect kBandFrameLines[] = {{29, 69, 217, 70}, {29, 141, 217, 142}, {29, 69, 30, 141}, {217, 69, 218, 141}};
constexpr gfx::Colour kBandFrameColour = gfx::Rgb(128, 128, 255);
constexpr int kJupiterCentreX = 120;
constexpr int kPixelsPerJupiterRadius = 3;
// The vertical centre of kJupiterDisc (99 to 109), so the moons line up with Jupiter's middle.
constexpr int kMoonLineY = 104;
constexpr int kMoonStickPx = 12;
constexpr int kMoonRadiusPx = 2;
constexpr gfx::Rect kJupiterDisc{115, 99, 125, 109};
// Io and Ganymede are labelled below the line, Europa and Callisto above it.
constexpr int kLetterTopBelow = 116;
constexpr int kLetterTopAbove = 76;
constexpr int kLetterHeightPx = 12;
constexpr int kLetterLeftPx = 2;
constexpr int kLetterRightPx = 6;
constexpr gfx::Colour kLetterColour = gfx::kWhite;
constexpr gfx::Colour kOffsetTextColour = gfx::Rgb(92, 92, 255);
constexpr double kHoursPerDay = 24.0;
// The offset text with no animation: as wide as the number's trailing spaces, so it wipes one.
constexpr const char* kBlankOffsetText = "      ";

struct AnimationButton {
    int id;
    const char* text;
};
// Left to right.
constexpr AnimationButton kAnimationButtons[] = {
    {kJupiterFastBackward, kTextJupiterFastBackward}, {kJupiterBackward, kTextJupiterBackward},
    {kJupiterStop, kTextJupiterStop},                 {kJupiterForward, kTextJupiterForward},
    {kJupiterFastForward, kTextJupiterFastForward},
};

ui::DialogTemplate JupiterTemplate() {
    constexpr int kButtonRowY = 114;
    constexpr int kButtonWidth = 24;
    constexpr int kButtonHeight = 14;
    constexpr int kButtonPitch = 28;
    constexpr int kWideButtonWidth = 44;
    constexpr int kLastRowY = 136;
    DialogTemplateBuilder dialog(kDialogJupiterMoons, kJupiterMoonsCaption, kMoonsWidthDu, kMoonsHeightDu);
    dialog.Banner().Label(kTextJupiterLegend, {20, 90, 130, 18});
    int x = 10;
    // Five buttons, 24 wide at a pitch of 28, start at x 10, 38, 66, 94 and 122, in the order of
    // kAnimationButtons.
    for (const AnimationButton& button : kAnimationButtons) {
        dialog.PushButton(button.id, button.text, {x, kButtonRowY, kButtonWidth, kButtonHeight});
        x += kButtonPitch;
    }
    dialog.PushButton(kJupiterReset, kTextJupiterReset, {28, kLastRowY, kWideButtonWidth, kButtonHeight})
        .PushButton(ui::kIdOk, kTextJupiterExit, {88, kLastRowY, kWideButtonWidth, kButtonHeight}, ui::kButtonDefault);
    return dialog.Template();
}

void DrawMoon(gfx::Handle dc, int moon, double offset) {
    // Offsets are in Jupiter radii with + to the right: 2.5 gives 127.5, which truncates to 127.
    const int x = static_cast<int>(kJupiterCentreX + kPixelsPerJupiterRadius * offset);
    // Indices follow the order of the offsets, so moons 0 and 2 hang below the line and 1 and 3
    // stand above it.
    const bool below = moon % 2 == 0;  // Io, Ganymede
    gfx::MoveTo(dc, x, kMoonLineY);
    gfx::LineTo(dc, x, kMoonLineY + (below ? kMoonStickPx : -kMoonStickPx));
    const int top = below ? kLetterTopBelow : kLetterTopAbove;
    gfx::Rect letterBox{x - kLetterLeftPx, top, x + kLetterRightPx, top + kLetterHeightPx};
    // The previous text colour is restored after the letter, so the caller's colour holds for
    // later text.
    const gfx::Colour textColour = gfx::SetTextColour(dc, kLetterColour);
    gfx::DrawTextInRect(dc, kJupiterMoonLetters[moon], letterBox, gfx::kTextLeft | gfx::kTextSingleLine);
    gfx::SetTextColour(dc, textColour);
    // Filled with the brush the caller selected.
    gfx::DrawEllipse(dc, {x - kMoonRadiusPx, kMoonLineY - kMoonRadiusPx, x + kMoonRadiusPx, kMoonLineY + kMoonRadiusPx});
}

}  // namespace

std::string JupiterOffsetText(int stepCount) {
    // No steps give only spaces; painted on an opaque background, they cover the previous number.
    if (stepCount == 0) return kBlankOffsetText;
    // Each step is a tenth of a day: the text counts hours, not steps.
    const int hours = static_cast<int>(std::lround(stepCount * kJupiterStepDays * kHoursPerDay));
    char text[32];
    // For 7 steps, 7 × 0.1 × 24 = 16.8 rounds to 17 hours, and -3 steps give -7; snprintf
    // truncates the text to fit the 32-byte buffer.
    std::snprintf(text, sizeof text, kFormatJupiterOffset, hours);
    return text;
}

void PaintJupiterMoons(gfx::Handle dc, const JupiterMoonsState& state, const Settings& settings) {
    const gfx::Colour starColour = SideViewStarColour(settings);
    const gfx::Handle previousFont = gfx::Select(dc, ui::DialogFont());
    gfx::SetTextColour(dc, starColour);
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);

    // The band is cleared to black on each paint, so moons drawn for the previous day number
    // disappear.
    ui::FillBox(dc, kBand, gfx::kBlack);
    for (const gfx::Rect& line : kBandFrameLines) ui::FillBox(dc, line, kBandFrameColour);

    // A pen and brush in the star colour are made on each paint and used by DrawMoon and for the
    // disc.
    const gfx::Handle pen = gfx::CreatePen(1, starColour);
    const gfx::Handle brush = gfx::CreateBrush(starColour);
    const gfx::Handle previousPen = gfx::Select(dc, pen);
    const gfx::Handle previousBrush = gfx::Select(dc, brush);
    for (int moon = 0; moon < static_cast<int>(state.offsets.size()); ++moon) DrawMoon(dc, moon, state.offsets[moon]);
    // Drawn after the moons, so a moon whose x falls within the disc is covered.
    gfx::DrawEllipse(dc, kJupiterDisc);
    // The previous pen and brush are selected back first, so the created ones are no longer
    // selected when they are deleted.
    gfx::Select(dc, previousPen);
    gfx::Select(dc, previousBrush);
    gfx::DeleteObject(pen);
    gfx::DeleteObject(brush);

    // An opaque black background behind the offset text makes it overwrite the old text, which the
    // blank spaces rely on.
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Opaque);
    gfx::SetBackgroundColour(dc, gfx::kBlack);
    gfx::SetTextColour(dc, kOffsetTextColour);
    gfx::Rect offsetBox = kJupiterOffsetTextRect;
    gfx::DrawTextInRect(dc, JupiterOffsetText(state.stepCount), offsetBox, gfx::kTextLeft | gfx::kTextSingleLine);
    gfx::Select(dc, previousFont);
}

JupiterMoonsDialog::JupiterMoonsDialog(ui::Window* owner, JupiterMoonsState& state, const CivilDateTime& civil,
                                       const Settings& settings)
    : ui::Dialog(JupiterTemplate(), owner), state_(state), civil_(civil), settings_(settings) {}

bool JupiterMoonsDialog::OnInitDialog() {
    ShowTaskbarWithoutInputPanel(*this);
    // Recomputed on each opening, so an earlier animation in the kept state does not carry over.
    state_.startDayNumber = JupiterDayNumber(civil_, ObserverFromSettings(settings_));
    state_.dayNumber = state_.startDayNumber;
    state_.stepCount = 0;
    // Step and running are reset too; OnDestroy stopped any timer from a previous opening.
    state_.step = kJupiterStepDays;
    state_.running = false;
    ShowDayNumber();
    return ui::Dialog::OnInitDialog();
}

void JupiterMoonsDialog::ShowDayNumber() {
    // Offsets change only here; Invalidate makes the window repaint them through OnPaint.
    state_.offsets = JupiterMoonOffsets(state_.dayNumber);
    Invalidate();
}

void JupiterMoonsDialog::StopTimer() {
    // The guard keeps KillTimer from running when no timer was started.
    if (!state_.running) return;
    KillTimer(kJupiterTimerId);
    state_.running = false;
}

// One timer at a time: a new animation replaces the running one.
void JupiterMoonsDialog::Animate(double step, int tickMs) {
    StopTimer();
    state_.step = step;
    // `running` records whether SetTimer succeeded; if it failed, StopTimer later skips KillTimer.
    state_.running = SetTimer(kJupiterTimerId, tickMs);
}

bool JupiterMoonsDialog::OnCommand(int id, int code, ui::WindowHandle source) {
    if (code == ui::notify::kClicked) {
        switch (id) {
            // Both speeds move 0.1 day per tick; only the interval differs, 1000 or 400 ms.
            case kJupiterForward: Animate(kJupiterStepDays, kJupiterSlowTickMs); return true;
            case kJupiterBackward: Animate(-kJupiterStepDays, kJupiterSlowTickMs); return true;
            case kJupiterFastForward: Animate(kJupiterStepDays, kJupiterFastTickMs); return true;
            case kJupiterFastBackward: Animate(-kJupiterStepDays, kJupiterFastTickMs); return true;
            case kJupiterStop: StopTimer(); return true;
            // Goes back to the opening day with a zero count, stops the animation and redraws the
            // picture.
            case kJupiterReset:
                state_.dayNumber = state_.startDayNumber;
                state_.stepCount = 0;
                StopTimer();
                ShowDayNumber();
                return true;
            default: break;
        }
    }
    // Unhandled ids, including Exit (kIdOk), go to the base class.
    return ui::Dialog::OnCommand(id, code, source);
}

void JupiterMoonsDialog::OnTimer(int id) {
    if (id != kJupiterTimerId) return;
    state_.dayNumber += state_.step;
    // The count follows the direction: five ticks forward and then two back leave 3, shown as 7
    // hours (3 × 2.4 = 7.2).
    state_.stepCount += state_.step > 0 ? 1 : -1;
    ShowDayNumber();
}

void JupiterMoonsDialog::OnPaint(gfx::Handle dc) { PaintJupiterMoons(dc, state_, settings_); }

void JupiterMoonsDialog::OnDestroy() {
    // The timer is stopped before the window goes, so it does not outlive the dialog.
    StopTimer();
    ui::Dialog::OnDestroy();
}

void ShowMoonsOfJupiter(ui::Window* owner, JupiterMoonsState& state, const CivilDateTime& civil,
                        const Settings& settings) {
    JupiterMoonsDialog dialog(owner, state, civil, settings);
    // The result is ignored; the caller's state keeps the last day number.
    dialog.DoModal();
}
