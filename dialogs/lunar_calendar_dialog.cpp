/*
 * Paints and shows a modal dialog that lays out the sky view's current civil month as a grid of
 * days, each with a small Moon drawing. PaintLunarCalendar borrows the view's scene: for each day
 * it writes the day into scene.civil, lets RiseSetMoon recompute the Moon from it, and hands the
 * whole view to DrawMoon. Afterwards it puts back the scene's time, civil date and bodies.
 * CalendarMoonColour swaps the palette's star pen and brush only for the day loop. The dialog
 * itself only forwards its paint to PaintLunarCalendar.
 */
#include "dialogs/lunar_calendar_dialog.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "dialogs/typing_shell.h"
#include "dialogs/side_view_colours.h"
#include "engine/rise_set.h"
#include "platform/gfx/gfx.h"
#include "platform/ui/paint_util.h"
#include "resources/handheld/resource_ids.h"
#include "resources/handheld/side_view_texts.h"
#include "settings/settings.h"
#include "skyview/moon_drawing.h"
#include "skyview/sky_view.h"

namespace {

constexpr int kCalendarWidthDu = 157;
constexpr int kCalendarHeightDu = 173;

constexpr gfx::Rect kTitleRect{0, 12, 240, 28};
constexpr int kColumns = 7;
constexpr int kRows = 5;
constexpr int kCellWidthPx = 30;
constexpr int kCellHeightPx = 44;
constexpr int kNumberLeftPx = 15;
constexpr int kNumberRightPx = 43;
constexpr int kNumberTopPx = 60;
constexpr int kNumberBottomPx = 74;
constexpr int kMoonXPx = 29;
constexpr int kMoonYPx = 46;

constexpr gfx::Colour kDayColour = gfx::kWhite;
constexpr gfx::Colour kTodayColour = gfx::Rgb(64, 64, 255);

constexpr unsigned kOneCentredLine = gfx::kTextCentre | gfx::kTextSingleLine;

std::string MonthName(int month) {
    // Months outside 1 to the number of names, such as 0 or 13, show kTextNoMonth instead of
    // indexing past the table.
    if (month < 1 || month > static_cast<int>(std::size(kMonthNames))) return kTextNoMonth;
    return kMonthNames[month - 1];
}

void DrawCentred(gfx::Handle dc, const std::string& text, gfx::Rect rect) {
    gfx::DrawTextInRect(dc, text, rect, kOneCentredLine);
}

// The calendar's Moons in the side view's star colour, in place of the view's own
// pen and brush for as long as this lives.
class CalendarMoonColour {
public:
    // Keeps the palette's current star pen and brush, then installs a new pen and brush of the
    // given colour, which this object owns until its destructor deletes them.
    CalendarMoonColour(gfx::Handle dc, Palette& palette, gfx::Colour colour)
        : dc_(dc), palette_(palette), savedPen_(palette.starPen), savedBrush_(palette.starBrush) {
        palette_.starPen = gfx::CreatePen(1, colour);
        palette_.starBrush = gfx::CreateBrush(colour);
    }
    // Stock white pen and brush are selected into the DC first, so the created pen and brush are
    // no longer selected when they are deleted; only then do the saved handles go back into the
    // palette.
    ~CalendarMoonColour() {
        gfx::Select(dc_, gfx::StockObject(gfx::Stock::WhitePen));
        gfx::Select(dc_, gfx::StockObject(gfx::Stock::WhiteBrush));
        gfx::DeleteObject(palette_.starPen);
        gfx::DeleteObject(palette_.starBrush);
        palette_.starPen = savedPen_;
        palette_.starBrush = savedBrush_;
    }
    // Copying is disabled: two copies would delete the same pen and brush and restore the palette
    // twice.
    CalendarMoonColour(const CalendarMoonColour&) = delete;
    CalendarMoonColour& operator=(const CalendarMoonColour&) = delete;

private:
    gfx::Handle dc_;
    Palette& palette_;
    gfx::Handle savedPen_;
    gfx::Handle savedBrush_;
};

}  // namespace

void PaintLunarCalendar(gfx::Handle dc, SkyView& view, const Settings& settings) {
    SkyScene& scene = view.scene;
    // The previous font is kept so the DC is handed back with it at the end.
    const gfx::Handle previousFont = gfx::Select(dc, ui::DialogFont());
    gfx::SetTextColour(dc, kDayColour);
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);

    char text[64];
    // The title gets the month name and year; snprintf truncates anything longer than the 64-byte
    // buffer.
    std::snprintf(text, sizeof text, kFormatLunarTitle, MonthName(scene.civil.month).c_str(), scene.civil.year);
    DrawCentred(dc, text, kTitleRect);

    // The view keeps showing the current moment: everything the month's
    // computations move is put back when they are done.
    const TimeBase savedTime = scene.time;
    const CivilDateTime savedCivil = scene.civil;
    const BodyTable savedBodies = scene.bodies;
    // The observer is read from the settings once and used for every day's computation.
    const Observer observer = ObserverFromSettings(settings);
    {
        // The inner scope ends the colour swap with the loop, so the palette is restored before
        // the scene is put back.
        CalendarMoonColour moonColour(dc, view.palette, SideViewStarColour(settings));
        // Days run from the first column whatever the weekday of the 1st.
        for (int cell = 0; cell < kRows * kColumns; ++cell) {
            // Cell 0 is day 1, and 35 cells cover any month up to 31 days. Example: cell 9 is day
            // 10, in column 2 and row 1, so left is 60 px and top is 44 px.
            const int day = cell + 1;
            scene.civil.day = static_cast<int16_t>(day);
            // RiseSetMoon is given the scene's time, civil date and bodies, and it can move
            // scene.civil into the next month, for example for day 31 of a 30-day month. The month
            // check below catches this.
            RiseSetMoon(scene.time, scene.civil, observer, scene.bodies);
            // The day ran past the end of the month: nothing more to draw.
            if (scene.civil.month != savedCivil.month) break;
            // The day equal to the saved day gets kTodayColour; the month was already checked
            // equal above.
            gfx::SetTextColour(dc, day == savedCivil.day ? kTodayColour : kDayColour);
            std::snprintf(text, sizeof text, kFormatLunarDay, day);
            const int left = kCellWidthPx * (cell % kColumns);
            const int top = kCellHeightPx * (cell / kColumns);
            // The number's box lies kNumberLeftPx to kNumberRightPx across and kNumberTopPx to
            // kNumberBottomPx down within the cell. For cell 9 that is (75,104) to (103,118).
            DrawCentred(dc, text, {left + kNumberLeftPx, top + kNumberTopPx, left + kNumberRightPx, top + kNumberBottomPx});
            // The Moon goes at offset kMoonXPx, kMoonYPx within the cell, drawn small from the
            // bodies just computed for that day.
            DrawMoon(view, settings, dc, left + kMoonXPx, top + kMoonYPx, MoonDrawingOptions{.small = true});
        }
    }
    // Restored whether the loop ran all 35 cells or stopped at the break.
    scene.time = savedTime;
    scene.civil = savedCivil;
    scene.bodies = savedBodies;
    gfx::Select(dc, previousFont);
}

// The size is given in dialog units, 157 by 173. The view and settings are held by reference, so
// both must outlive the dialog.
LunarCalendarDialog::LunarCalendarDialog(ui::Window* owner, SkyView& view, const Settings& settings)
    : ui::Dialog(ui::DialogTemplate{kDialogLunarCalendar, kLunarCalendarCaption, kCalendarWidthDu, kCalendarHeightDu, {}}, owner),
      view_(view),
      settings_(settings) {}

bool LunarCalendarDialog::OnInitDialog() {
    ShowTaskbarWithoutInputPanel(*this);
    return ui::Dialog::OnInitDialog();
}

void LunarCalendarDialog::OnPaint(gfx::Handle dc) { PaintLunarCalendar(dc, view_, settings_); }

void ShowLunarCalendar(ui::Window* owner, SkyView& view, const Settings& settings) {
    // The dialog lives on the stack only for the length of its modal run.
    LunarCalendarDialog dialog(owner, view, settings);
    dialog.DoModal();
}
