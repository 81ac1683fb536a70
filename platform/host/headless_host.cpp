/*
 * Keeps the last accepted surface and a FIFO of scripted events. A wrong-sized surface is refused
 * and leaves the shown image and the present count unchanged.
 */
#include "platform/host/headless_host.h"

namespace host {

HeadlessHost::HeadlessHost(int width, int height)
    : width_(width), height_(height), shown_(gfx::MakeSurface(width, height, gfx::kBlack)) {}

bool HeadlessHost::Present(const gfx::Surface& screen) {
    if (screen.width != width_ || screen.height != height_) return false;
    shown_ = screen;
    ++presentCount_;
    return true;
}

std::optional<InputEvent> HeadlessHost::PollEvent() {
    if (queue_.empty()) return std::nullopt;
    InputEvent e = std::move(queue_.front());
    queue_.pop_front();
    return e;
}

// Returns at once without waiting. It is false once the script's events are used up, so callers
// stop.
bool HeadlessHost::WaitForEvent(int) { return !queue_.empty(); }

std::optional<gfx::Surface> HeadlessHost::CaptureScreen() { return shown_; }

void HeadlessHost::PushEvent(InputEvent event) { queue_.push_back(std::move(event)); }

}  // namespace host
