#pragma once
#include <deque>

#include "platform/host/host.h"

namespace host {

// No window: input comes from a script (a queue of events), time moves only when
// told, and what was presented is kept for screenshots.
class HeadlessHost : public Host {
public:
    HeadlessHost(int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Present(const gfx::Surface& screen) override;
    std::optional<InputEvent> PollEvent() override;
    bool WaitForEvent(int timeoutMs) override;
    uint64_t NowMs() const override { return clockMs_; }
    std::optional<gfx::Surface> CaptureScreen() override;
    // Nothing to raise; the requests are counted.
    void Raise() override { ++raiseCount_; }

    void PushEvent(InputEvent event);
    void AdvanceClock(uint64_t ms) { clockMs_ += ms; }
    int PresentCount() const { return presentCount_; }
    int RaiseCount() const { return raiseCount_; }

private:
    int width_;
    int height_;
    uint64_t clockMs_ = 0;
    int presentCount_ = 0;
    int raiseCount_ = 0;
    gfx::Surface shown_;
    std::deque<InputEvent> queue_;
};

}  // namespace host
