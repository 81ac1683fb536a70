#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/surface.h"
#include "platform/host/input_event.h"

namespace host {

// Where the device screen is shown and where input comes from. Two backends share
// this interface (a real window, or none at all), and nothing above it knows which.
class Host {
public:
    virtual ~Host() = default;

    // Device screen size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Shows a device-sized surface (other sizes are refused: false).
    virtual bool Present(const gfx::Surface& screen) = 0;

    // The next pending input event, if any.
    virtual std::optional<InputEvent> PollEvent() = 0;

    // Waits until input may be pending or timeoutMs has passed. Returns false when
    // no input can ever arrive again (a scripted run whose events are used up).
    virtual bool WaitForEvent(int timeoutMs) = 0;

    // Milliseconds since the host started: the wall clock, or a virtual clock.
    virtual uint64_t NowMs() const = 0;

    // What the screen shows now, as its pixels (a window at its scaled size).
    virtual std::optional<gfx::Surface> CaptureScreen() = 0;

    // Brings the window to the front of the desktop, restored if it was minimised
    // (another start of the program asked for the running one).
    virtual void Raise() = 0;
};

// Writes CaptureScreen() as a PNG file.
bool SaveScreenshot(Host& host, const std::string& path);

}  // namespace host
