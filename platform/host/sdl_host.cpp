#include "platform/host/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace host {

namespace {

constexpr int kMaxScale = 8;
constexpr int kBytesPerPixel = 4;
// Room left for the window manager's title bar and borders when the decorations
// cannot be measured before the window is shown.
constexpr int kAssumedDecorationPx = 40;

// Device key codes of the keys the accelerator tables and the keyboard commands use beyond the
// named ones of Key: page and line ends, Insert, and F1 to F12 in order.
constexpr int kPageUpKey = 0x21;
constexpr int kPageDownKey = 0x22;
constexpr int kEndKey = 0x23;
constexpr int kHomeKey = 0x24;
constexpr int kInsertKey = 0x2D;
constexpr int kFirstFunctionKey = 0x70;

Key KeyFor(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>('A' + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>('0' + (code - SDLK_0));
    // The function keys are numbered in order on both sides.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(kFirstFunctionKey + (code - SDLK_F1));
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_UP: return Key::Up;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_DOWN: return Key::Down;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return static_cast<Key>(kInsertKey);
        case SDLK_HOME: return static_cast<Key>(kHomeKey);
        case SDLK_END: return static_cast<Key>(kEndKey);
        case SDLK_PAGEUP: return static_cast<Key>(kPageUpKey);
        case SDLK_PAGEDOWN: return static_cast<Key>(kPageDownKey);
        default: return Key::None;
    }
}

// Without a display SDL falls back to drivers that show nothing; a window nobody
// can see or close would hang the program, so those count as no display unless
// asked for by name (SDL_VIDEODRIVER).
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return !invisible || (requested && std::strcmp(requested, driver) == 0);
}

// The screen is drawn by the CPU and only enlarged by a whole factor, which SDL's software renderer
// does as well as a graphics card. On X11 its pixels go to the server through shared memory with no
// GL driver loaded; loading one costs more at start than the whole first frame (hundreds of
// milliseconds under a software GL, tens of megabytes on any). There SDL is told to keep the
// window's own framebuffer (it would otherwise put a GL renderer behind it) and the software
// renderer comes first; elsewhere (Wayland) the accelerated one does. The environment's
// SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still choose otherwise.
bool PrefersSoftwareRenderer() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return true;
}

// The usable area of the display the window opens on (the desktop without panels).
SDL_Rect UsableDisplayArea() {
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) SDL_GetDisplayBounds(0, &area);
    return area;
}

// The largest whole scale at which the window and its decorations fit the area.
int LargestFittingScale(int width, int height, const SDL_Rect& area, int decorationWidth, int decorationHeight) {
    int scale = kMaxScale;
    while (scale > 1 && (width * scale + decorationWidth > area.w || height * scale + decorationHeight > area.h))
        --scale;
    return scale;
}

// The top-left corner that centres the window (with its decorations) in the area, or
// keeps it inside the area's top-left when it is larger.
SDL_Point PlacementInside(const SDL_Rect& area, int width, int height, int top, int left, int bottom, int right) {
    const int outerWidth = width + left + right, outerHeight = height + top + bottom;
    return SDL_Point{area.x + left + std::max(0, (area.w - outerWidth) / 2),
                     area.y + top + std::max(0, (area.h - outerHeight) / 2)};
}

class SdlHost : public Host {
public:
    SdlHost(int width, int height, int scale) : width_(width), height_(height), scale_(scale) {}
    ~SdlHost() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(const std::string& title, std::string* error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error);
        if (!HasDisplay()) {
            if (error) *error = "no display to show the window on (run with --headless)";
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        const SDL_Rect area = UsableDisplayArea();
        const bool fit = scale_ == 0;
        if (fit) scale_ = LargestFittingScale(width_, height_, area, 0, kAssumedDecorationPx);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width_ * scale_,
                                   height_ * scale_, SDL_WINDOW_HIDDEN);
        if (!window_) return Fail(error);
        PlaceOnDisplay(area, fit);
        SDL_ShowWindow(window_);
        // Each renderer in turn until one works to the end (short of memory its texture may fail).
        const bool softwareFirst = PrefersSoftwareRenderer();
        const Uint32 first = softwareFirst ? SDL_RENDERER_SOFTWARE : 0, second = softwareFirst ? 0 : SDL_RENDERER_SOFTWARE;
        if (!CreateRendererWithTexture(first) && !CreateRendererWithTexture(second)) return Fail(error);
        startTicks_ = SDL_GetTicks64();
        Draw();
        SDL_RenderPresent(renderer_);
        return true;
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    bool Present(const gfx::Surface& screen) override {
        if (screen.width != width_ || screen.height != height_) return false;
        if (SDL_UpdateTexture(texture_, nullptr, screen.pixels.data(), width_ * kBytesPerPixel) != 0) return false;
        Draw();
        SDL_RenderPresent(renderer_);
        return true;
    }

    std::optional<InputEvent> PollEvent() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (auto event = Translate(e)) return event;
        }
        return std::nullopt;
    }

    bool WaitForEvent(int timeoutMs) override {
        SDL_WaitEventTimeout(nullptr, std::max(timeoutMs, 0));
        return true;
    }

    uint64_t NowMs() const override { return SDL_GetTicks64() - startTicks_; }

    int Scale() const { return scale_; }

    void Raise() override {
        SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }

    std::optional<gfx::Surface> CaptureScreen() override {
        // Read back what the renderer produces for the window, before it is flipped.
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return std::nullopt;
        gfx::Surface shot = gfx::MakeSurface(w, h);
        Draw();
        int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_XBGR8888, shot.pixels.data(),
                                      w * kBytesPerPixel);
        SDL_RenderPresent(renderer_);
        if (rc != 0) return std::nullopt;
        for (gfx::Colour& c : shot.pixels) c &= 0x00FFFFFFu;
        return shot;
    }

private:
    // With the window manager's decorations known, shrinks a fitted scale that does not
    // fit after all, then places the window wholly inside the usable area.
    void PlaceOnDisplay(const SDL_Rect& area, bool fit) {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = kAssumedDecorationPx;
        if (fit) {
            const int scale = LargestFittingScale(width_, height_, area, left + right, top + bottom);
            if (scale != scale_) {
                scale_ = scale;
                SDL_SetWindowSize(window_, width_ * scale_, height_ * scale_);
            }
        }
        const SDL_Point at = PlacementInside(area, width_ * scale_, height_ * scale_, top, left, bottom, right);
        SDL_SetWindowPosition(window_, at.x, at.y);
    }

    bool CreateRendererWithTexture(Uint32 flags) {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        texture_ = nullptr;
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (!renderer_) return false;
        // Surfaces hold 0x00BBGGRR words: the packed XBGR layout.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
        return texture_ != nullptr;
    }

    bool Fail(std::string* error) {
        if (error) *error = SDL_GetError();
        return false;
    }

    void Draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }

    std::optional<InputEvent> Translate(const SDL_Event& e) {
        InputEvent out;
        switch (e.type) {
            case SDL_QUIT:
                out.kind = EventKind::Quit;
                return out;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    out.kind = EventKind::Quit;
                    return out;
                }
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    Draw();
                    SDL_RenderPresent(renderer_);
                }
                return std::nullopt;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                stylusDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                out.kind = stylusDown_ ? EventKind::StylusDown : EventKind::StylusUp;
                SetPosition(out, e.button.x, e.button.y);
                return out;
            case SDL_MOUSEMOTION:
                if (!stylusDown_) return std::nullopt;  // a stylus does not hover
                out.kind = EventKind::StylusMove;
                SetPosition(out, e.motion.x, e.motion.y);
                return out;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                out.kind = e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
                out.key = KeyFor(e.key.keysym.sym);
                SetModifiers(out, e.key.keysym.mod);
                if (out.key == Key::None) return std::nullopt;
                return out;
            case SDL_TEXTINPUT:
                out.kind = EventKind::Text;
                out.text = e.text.text;
                return out;
            default:
                return std::nullopt;
        }
    }

    void SetPosition(InputEvent& out, int windowX, int windowY) const {
        out.x = std::clamp(windowX / scale_, 0, width_ - 1);
        out.y = std::clamp(windowY / scale_, 0, height_ - 1);
        SetModifiers(out, SDL_GetModState());
    }

    static void SetModifiers(InputEvent& out, Uint16 mod) {
        out.shift = (mod & KMOD_SHIFT) != 0;
        out.control = (mod & KMOD_CTRL) != 0;
    }

    int width_;
    int height_;
    int scale_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    uint64_t startTicks_ = 0;
    bool stylusDown_ = false;
};

}  // namespace

}  // namespace host

// The module's one export; everything else in it stays hidden.
extern "C" __attribute__((visibility("default"))) host::Host* NoctarisOpenSdlHost(int width, int height, int scale,
                                                                                 const char* title, std::string* error,
                                                                                 int* shownScale) {
    using namespace host;
    if (width < 1 || height < 1 || scale < 0 || scale > kMaxScale) {
        if (error) *error = "window size or scale out of range";
        return nullptr;
    }
    auto window = std::make_unique<SdlHost>(width, height, scale);
    if (!window->Open(title, error)) return nullptr;
    if (shownScale) *shownScale = window->Scale();
    return window.release();
}

[[maybe_unused]] static constexpr host::OpenSdlHostEntry* kEntryMatchesItsType = &NoctarisOpenSdlHost;
