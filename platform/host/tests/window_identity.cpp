// Runs under a virtual X server (xvfb-run): the SDL window must show exactly the
// pixels the headless host shows, and its input must arrive in device pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <random>

#include "platform/gfx/gfx.h"
#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"

using namespace host;

namespace {

// The device screen size at which both the headless host and every window are opened.
constexpr int kWidth = 240;
constexpr int kHeight = 320;

// Keeps SDL's video (and so the X connection) up between the tests: a virtual X
// server resets when its last client leaves, and a window opened during that reset
// finds no display.
class KeepVideoUp : public ::testing::Environment {
public:
    // SetUp runs once before all tests and TearDown once after them, so video stays initialised
    // while each test's window opens and closes.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};
// Registering in a static initialiser gives gtest the environment before any test runs; gtest owns
// it, and the pointer is kept only so the call is made.
const auto* const kKeepVideoUp = ::testing::AddGlobalTestEnvironment(new KeepVideoUp);

// Random pixels (every channel value shows up) with shapes and text drawn over them.
gfx::Surface TestScreen() {
    using namespace gfx;
    Handle bitmap = CreateBitmap(kWidth, kHeight);
    Surface* s = BitmapSurface(bitmap);
    // A fixed seed draws the same screen on every run; the mask keeps 24 bits of colour and leaves
    // the top byte zero.
    std::mt19937 random(1234);
    for (Colour& c : s->pixels) c = random() & 0x00FFFFFFu;
    Handle dc = CreateMemoryDc();
    Select(dc, bitmap);
    Handle brush = CreateBrush(Rgb(0, 0, 128));
    Select(dc, brush);
    DrawEllipse(dc, Rect{20, 20, 220, 200});
    Handle font = CreateFont(14);
    Select(dc, font);
    SetTextColour(dc, Rgb(255, 200, 0));
    SetBackgroundMode(dc, BackgroundMode::Transparent);
    Rect r{0, 100, kWidth, 130};
    DrawTextInRect(dc, "Noctaris", r, kTextCentre | kTextSingleLine | kTextVCentre);
    // The copy is taken while the bitmap that s comes from still exists, since the bitmap is
    // deleted below.
    Surface copy = *s;
    DeleteDc(dc);
    DeleteObject(font);
    DeleteObject(brush);
    DeleteObject(bitmap);
    return copy;
}

// A window that cannot open fails the test with SDL's reason but still returns the null pointer,
// so the caller's ASSERT ends the test.
std::unique_ptr<Host> OpenWindow(int scale) {
    std::string error;
    auto window = OpenSdlHost(kWidth, kHeight, scale, "host window test", &error);
    EXPECT_TRUE(window) << "cannot open a window: " << error;
    return window;
}

// At scale 1 the captured window must match the headless capture in size and in every pixel; the
// first pixels are printed in hex to help find a mismatch.
TEST(WindowIdentityTest, WindowShowsTheSamePixelsAsTheHeadlessScreen) {
    const gfx::Surface screen = TestScreen();
    HeadlessHost headless(kWidth, kHeight);
    ASSERT_TRUE(headless.Present(screen));
    auto window = OpenWindow(1);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Present(screen));
    auto shown = window->CaptureScreen();
    ASSERT_TRUE(shown);
    auto expected = headless.CaptureScreen();
    ASSERT_EQ(shown->width, expected->width);
    ASSERT_EQ(shown->height, expected->height);
    size_t differing = 0;
    for (size_t i = 0; i < shown->pixels.size(); ++i) differing += shown->pixels[i] != expected->pixels[i];
    EXPECT_EQ(differing, 0u) << "first pixel: window " << std::hex << shown->pixels[0] << " headless "
                             << expected->pixels[0];
}

// At scale 2 the window is 480x640 and each window pixel (x, y) must equal device pixel (x/2,
// y/2), so every device pixel fills a 2x2 block.
TEST(WindowIdentityTest, ScaledWindowRepeatsEachPixel) {
    const gfx::Surface screen = TestScreen();
    auto window = OpenWindow(2);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Present(screen));
    auto shown = window->CaptureScreen();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width, 2 * kWidth);
    ASSERT_EQ(shown->height, 2 * kHeight);
    size_t differing = 0;
    for (int y = 0; y < shown->height; ++y)
        for (int x = 0; x < shown->width; ++x)
            differing += gfx::SurfacePixel(*shown, x, y) != gfx::SurfacePixel(screen, x / 2, y / 2);
    EXPECT_EQ(differing, 0u);
}

TEST(WindowIdentityTest, InputArrivesInDevicePixelsWithModifiersAndClose) {
    auto window = OpenWindow(2);
    ASSERT_TRUE(window);
    // Drains what opening the window queued, so the first event polled below is the first one
    // pushed.
    while (window->PollEvent()) {
    }
    // SDL_PushEvent returns 1 when the event was queued; an ASSERT inside the lambda ends only the
    // lambda, not the test.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    SDL_Event e{};
    // The expected list has no entry for this motion: moving without the left button down gives no
    // stylus event.
    e.type = SDL_MOUSEMOTION;  // no button down: a stylus does not hover
    e.motion.x = 40;
    e.motion.y = 40;
    push(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // Window pixels are divided by the scale of 2: (101, 51) arrives as (50, 25).
    e.button.x = 101;
    e.button.y = 51;
    push(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 200;
    // x becomes 200 / 2 = 100 and y is held at the last row, kHeight - 1 = 319.
    e.motion.y = 10000;  // outside the window: held at the edge
    push(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    // Integer division: (0, 3) arrives as (0, 1).
    e.button.x = 0;
    e.button.y = 3;
    push(e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LEFT;
    e.key.keysym.mod = KMOD_LSHIFT;
    push(e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_n;
    push(e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    // Pressing right Control alone arrives as Key::Control with control set.
    e.key.keysym.sym = SDLK_RCTRL;
    e.key.keysym.mod = KMOD_RCTRL;
    push(e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_n;
    e.key.keysym.mod = KMOD_LCTRL;  // an accelerator
    push(e);
    e = SDL_Event{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_s;
    e.key.keysym.mod = KMOD_LCTRL | KMOD_LSHIFT;
    push(e);
    e = SDL_Event{};
    e.type = SDL_QUIT;
    push(e);

    // One entry per pushed event except the hovering motion, in the order pushed.
    struct Expected {
        EventKind kind;
        int x, y;
        Key key;
        bool shift, control;
    } expected[] = {
        {EventKind::StylusDown, 50, 25, Key::None, false, false},
        {EventKind::StylusMove, 100, kHeight - 1, Key::None, false, false},
        {EventKind::StylusUp, 0, 1, Key::None, false, false},
        {EventKind::KeyDown, 0, 0, Key::Left, true, false},
        {EventKind::KeyDown, 0, 0, static_cast<Key>('N'), false, false},
        {EventKind::KeyDown, 0, 0, Key::Control, false, true},
        {EventKind::KeyDown, 0, 0, static_cast<Key>('N'), false, true},
        {EventKind::KeyUp, 0, 0, static_cast<Key>('S'), true, true},
        {EventKind::Quit, 0, 0, Key::None, false, false},
    };
    for (const auto& want : expected) {
        auto got = window->PollEvent();
        while (got && got->kind == EventKind::Text) got = window->PollEvent();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->kind, want.kind);
        EXPECT_EQ(got->x, want.x);
        EXPECT_EQ(got->y, want.y);
        EXPECT_EQ(got->key, want.key);
        // Modifiers are compared only for key events.
        if (want.kind == EventKind::KeyDown || want.kind == EventKind::KeyUp) {
            EXPECT_EQ(got->shift, want.shift);
            EXPECT_EQ(got->control, want.control);
        }
    }
}

}  // namespace
