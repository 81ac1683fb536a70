/*
 * Tests the painted lunar calendar: a grid of 35 cells, 7 across, one cell per day of the month.
 * Each cell has a number box and a moon box. NumberBox and MoonBox work out each box from the cell
 * index with 30-pixel columns and 44-pixel rows. PaintMonth paints the calendar onto a black
 * 240×294 bitmap, which cells, today's highlight, phases and the title are then counted on. Other
 * checks cover that painting leaves the scene at its moment, and that the dialog shows the
 * taskbar.
 */
#include <gtest/gtest.h>

#include "dialogs/lunar_calendar_dialog.h"
#include "dialogs/tests/dialog_test_support.h"
#include "skyview/tests/sky_test_support.h"

namespace {

constexpr gfx::Colour kToday = gfx::Rgb(64, 64, 255);
constexpr int kCells = 35;

// Cell 8 lies in column 1, row 1, so left is 30 and top is 44. Its box is {45, 104, 73, 118}.
gfx::Rect NumberBox(int cell) {
    const int left = 30 * (cell % 7), top = 44 * (cell / 7);
    return {left + 15, top + 60, left + 43, top + 74};
}
// A 25×25 box centred at (30·column + 29, 44·row + 46). For cell 0 that is {17, 34, 42, 59}.
gfx::Rect MoonBox(int cell) {
    const int x = 30 * (cell % 7) + 29, y = 44 * (cell / 7) + 46;
    return {x - 12, y - 12, x + 13, y + 13};
}

// The month painted on the dialogs' black, as the dialog paints it.
gfx::Surface PaintMonth(SkyFixture& sky) {
    const gfx::Handle bitmap = gfx::CreateBitmap(240, 294);
    const gfx::Handle dc = gfx::CreateMemoryDc();
    gfx::Select(dc, bitmap);
    gfx::FillRect(dc, {0, 0, 240, 294}, gfx::StockObject(gfx::Stock::BlackBrush));
    PaintLunarCalendar(dc, sky.view, sky.settings);
    gfx::Surface painted = *gfx::DcSurface(dc);
    gfx::DeleteDc(dc);
    gfx::DeleteObject(bitmap);
    return painted;
}

int NonBlack(const gfx::Surface& s, const gfx::Rect& box) {
    return CountPixels(s, box, [](gfx::Colour p) { return p != gfx::kBlack; });
}

TEST(LunarCalendar, OneNumberedCellPerDayOfTheMonth) {
    const struct {
        CivilDateTime today;
        int days;
    } cases[] = {
        {Clock(2026, 2, 10, 21), 28},  // non-leap February: row 4 stays empty
        {Clock(2024, 2, 10, 21), 29},
        {Clock(2026, 4, 30, 21), 30},
        {Clock(2026, 3, 31, 21), 31},  // four rows and three cells of the fifth
        {Clock(2026, 12, 1, 21), 31},
    };
    for (const auto& c : cases) {
        SkyFixture sky(c.today);
        const gfx::Surface month = PaintMonth(sky);
        for (int cell = 0; cell < kCells; ++cell) {
            // Day 1 is expected in cell 0, whatever its weekday, and only the first N cells may
            // hold ink.
            const bool drawn = cell < c.days;
            EXPECT_EQ(NonBlack(month, NumberBox(cell)) > 0, drawn) << c.today.month << "/" << c.today.year << " cell " << cell;
            EXPECT_EQ(NonBlack(month, MoonBox(cell)) > 0, drawn) << c.today.month << "/" << c.today.year << " cell " << cell;
        }
        // The strip from y 12 to 28 holds the month's title.
        EXPECT_GT(NonBlack(month, {0, 12, 240, 28}), 0);  // the title
    }
}

TEST(LunarCalendar, OnlyTodayIsHighlighted) {
    for (int today : {1, 14, 31}) {
        SkyFixture sky(Clock(2026, 3, today, 21));
        const gfx::Surface month = PaintMonth(sky);
        for (int cell = 0; cell < 31; ++cell) {
            // Only today's number box may contain the highlight colour.
            const int highlighted = CountPixels(month, NumberBox(cell), [](gfx::Colour p) { return p == kToday; });
            EXPECT_EQ(highlighted > 0, cell + 1 == today) << "today " << today << " cell " << cell;
        }
    }
}

TEST(LunarCalendar, EachDayShowsItsPhase) {
    // March 2026: full Moon on the 3rd, new Moon on the 19th.
    SkyFixture sky(Clock(2026, 3, 10, 21));
    const gfx::Surface month = PaintMonth(sky);
    auto lit = [&](int day) {
        return CountPixels(month, MoonBox(day - 1), [](gfx::Colour p) { return p == gfx::kWhite; });
    };
    EXPECT_GT(lit(3), 300);  // most of a disc of radius 11 (about 380 pixels)
    EXPECT_LT(lit(19), 10);
    constexpr int kSlack = 5;  // a pixel row more or less where the terminator falls
    // Lit area may only shrink from the full Moon on the 3rd to the new Moon on the 19th, then
    // only grow.
    for (int day = 4; day <= 19; ++day) EXPECT_LE(lit(day), lit(day - 1) + kSlack) << "waning, day " << day;
    for (int day = 20; day <= 31; ++day) EXPECT_GE(lit(day), lit(day - 1) - kSlack) << "waxing, day " << day;
    EXPECT_GT(lit(31), 300);
}

TEST(LunarCalendar, ThePaintLeavesTheViewAtItsMoment) {
    SkyFixture sky(Clock(2026, 3, 10, 21, 30));
    const TimeBase timeBefore = sky.view.scene.time;
    const CivilDateTime civilBefore = sky.view.scene.civil;
    const BodyTable bodiesBefore = sky.view.scene.bodies;
    // Painting the month must not leave the view at another day. Time, civil clock and Moon state
    // are compared exactly.
    PaintMonth(sky);
    const SkyScene& after = sky.view.scene;
    EXPECT_EQ(after.civil.day, civilBefore.day);
    EXPECT_EQ(after.civil.hour, civilBefore.hour);
    EXPECT_EQ(after.civil.minute, civilBefore.minute);
    EXPECT_EQ(after.time.localJulianDate, timeBefore.localJulianDate);
    EXPECT_EQ(after.time.localSiderealTime, timeBefore.localSiderealTime);
    const BodyState& moonBefore = bodiesBefore[BodyId::Moon];
    const BodyState& moonAfter = after.bodies[BodyId::Moon];
    EXPECT_EQ(moonAfter.illuminatedFraction, moonBefore.illuminatedFraction);
    EXPECT_EQ(moonAfter.rightAscension, moonBefore.rightAscension);
    EXPECT_EQ(moonAfter.riseSet.riseTime, moonBefore.riseSet.riseTime);
}

TEST(LunarCalendar, TheDialogPaintsTheMonthAndShowsTheTaskbar) {
    SkyFixture sky(Clock(2026, 3, 10, 21));
    DialogScript driver;
    driver.Shell().FullScreen(nullptr, ui::kHideTaskbar | ui::kShowSipButton);
    // The screenshot goes into the fixture's own folder and is read back as PNG to find today's
    // highlight.
    const std::string shot = (sky.folder.path() / "calendar.png").string();
    driver.Drive("screenshot " + shot + "\nok\n");
    ShowLunarCalendar(nullptr, sky.view, sky.settings);
    EXPECT_FALSE(driver.Failed()) << driver.Error();
    const std::optional<gfx::Surface> screen = gfx::ReadPng(shot);
    ASSERT_TRUE(screen.has_value());
    EXPECT_GT(CountPixels(*screen, gfx::SurfaceBounds(*screen), [](gfx::Colour p) { return p == kToday; }), 10);
    EXPECT_TRUE(driver.Shell().TaskbarVisible());
    EXPECT_FALSE(driver.Shell().SipButtonVisible());
}

}  // namespace
