/*
 * Checks the headless host: a clock that moves only when advanced, scripted events coming out in
 * the order pushed, presented screens kept for capture and screenshots, RunWindow's stopping
 * rules, and the mapping of characters to keys. The two helpers build stylus and key events from
 * an otherwise default InputEvent, so fields they do not set keep its defaults.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/png_io.h"
#include "platform/host/headless_host.h"
#include "platform/host/window_loop.h"

using namespace host;

namespace {

InputEvent Stylus(EventKind kind, int x, int y) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent KeyPress(Key key, bool shift) {
    InputEvent e;
    e.kind = EventKind::KeyDown;
    e.key = key;
    e.shift = shift;
    return e;
}

// Only AdvanceClock moves the clock: a 5000 ms wait leaves it at 0, and advances add up, 1500 +
// 250 = 1750.
TEST(HeadlessHostTest, ClockMovesOnlyWhenTold) {
    HeadlessHost h(240, 320);
    EXPECT_EQ(h.NowMs(), 0u);
    h.WaitForEvent(5000);
    EXPECT_EQ(h.NowMs(), 0u) << "waiting does not pass time";
    h.AdvanceClock(1500);
    h.AdvanceClock(250);
    EXPECT_EQ(h.NowMs(), 1750u);
}

// With nothing pushed, WaitForEvent returns false rather than blocking, since no event can arrive;
// after two pushes it returns true and the queue drains first in, first out.
TEST(HeadlessHostTest, ScriptedEventsComeOutInOrder) {
    HeadlessHost h(240, 320);
    EXPECT_FALSE(h.PollEvent());
    EXPECT_FALSE(h.WaitForEvent(10)) << "nothing can arrive";
    h.PushEvent(Stylus(EventKind::StylusDown, 10, 20));
    h.PushEvent(KeyPress(Key::Left, true));
    EXPECT_TRUE(h.WaitForEvent(10));
    auto first = h.PollEvent();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, EventKind::StylusDown);
    EXPECT_EQ(first->x, 10);
    EXPECT_EQ(first->y, 20);
    auto second = h.PollEvent();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->key, Key::Left);
    EXPECT_TRUE(second->shift);
    EXPECT_FALSE(h.PollEvent());
}

// A new host's screen is black at its own size; Present refuses a surface of another size (3x4
// against 4x3) and keeps the last one it accepted.
TEST(HeadlessHostTest, PresentKeepsTheScreenForScreenshots) {
    HeadlessHost h(4, 3);
    EXPECT_EQ(h.CaptureScreen()->pixels, gfx::MakeSurface(4, 3, gfx::kBlack).pixels);
    gfx::Surface s = gfx::MakeSurface(4, 3, gfx::Rgb(0, 0, 128));
    gfx::PutSurfacePixel(s, 3, 2, gfx::Rgb(1, 2, 3));
    EXPECT_FALSE(h.Present(gfx::MakeSurface(3, 4))) << "wrong size";
    ASSERT_TRUE(h.Present(s));
    EXPECT_EQ(h.CaptureScreen()->pixels, s.pixels);

    // Named per process: another build's tests may run beside these.
    auto path = std::filesystem::temp_directory_path() /
                ("host_headless_screenshot_" + std::to_string(::getpid()) + ".png");
    // The screenshot is a PNG that reads back pixel for pixel; saving into a folder that does not
    // exist returns false.
    ASSERT_TRUE(SaveScreenshot(h, path.string()));
    auto back = gfx::ReadPng(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, s.pixels);
    std::filesystem::remove(path);
    EXPECT_FALSE(SaveScreenshot(h, "/nonexistent-dir/shot.png"));
}

// Each case pushes its script and counts the events RunWindow hands to the handler. In the closing
// case the test expects the default InputEvent to end the loop as a close does, so the Enter after
// it is never handed over.
TEST(HeadlessHostTest, RunWindowDeliversEventsUntilCloseOrRefusal) {
    const gfx::Surface screen = gfx::MakeSurface(8, 8, gfx::kWhite);
    struct Case {
        const char* name;
        std::vector<InputEvent> script;
        int stopAfter;  // handler returns false on this event number (1-based), 0 never
        int expectedSeen;
    } cases[] = {
        {"runs out of input", {Stylus(EventKind::StylusDown, 1, 1), Stylus(EventKind::StylusUp, 1, 1)}, 0, 2},
        {"window closed", {Stylus(EventKind::StylusDown, 1, 1), InputEvent{}, KeyPress(Key::Enter, false)}, 0, 1},
        {"handler ends it", {KeyPress(Key::Escape, false), KeyPress(Key::Enter, false)}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessHost h(8, 8);
        for (const auto& e : c.script) h.PushEvent(e);
        int seen = 0;
        // The handler returns false exactly when the count reaches stopAfter; the count starts at
        // 1, so a stopAfter of 0 never stops it.
        RunWindow(h, screen, [&](const InputEvent&) { return ++seen != c.stopAfter; });
        EXPECT_EQ(seen, c.expectedSeen);
        // RunWindow presents before any event, so every case sees at least one present, and the
        // screen left shown is the one given.
        EXPECT_GE(h.PresentCount(), 1);
        EXPECT_EQ(h.CaptureScreen()->pixels, screen.pixels);
    }
}

// Letters map to their upper-case key whatever their case and digits to themselves; other
// characters such as '%' give Key::None.
TEST(HeadlessHostTest, CharactersMapToKeys) {
    EXPECT_EQ(KeyForCharacter('n'), static_cast<Key>('N'));
    EXPECT_EQ(KeyForCharacter('W'), static_cast<Key>('W'));
    EXPECT_EQ(KeyForCharacter('7'), static_cast<Key>('7'));
    EXPECT_EQ(KeyForCharacter('%'), Key::None);
}

}  // namespace
