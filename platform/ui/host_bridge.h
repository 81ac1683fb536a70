#pragma once
// Connects the window system to a host backend (the SDL window or the headless
// host): the composed screen goes to the host, the host's input comes in as stylus,
// key and character input, and the host's clock is the timers' clock.
#include "platform/host/host.h"
#include "platform/ui/host_port.h"
#include "platform/ui/time_source.h"

namespace ui {

class HostBridge : public HostPort, public TimeSource {
 public:
  explicit HostBridge(host::Host& host);

  void Present(const gfx::Surface& screen) override;
  bool ShowsScreen() const override { return !headless_; }
  bool WaitForInput(WindowSystem& system, std::optional<uint64_t> deadlineMs) override;
  void Raise() override { host_.Raise(); }
  uint64_t NowMs() const override;
  // A headless host's clock jumps; a real one is waited for.
  void SleepUntil(uint64_t deadlineMs) override;

  host::Host& Host() { return host_; }

 private:
  host::Host& host_;
  bool headless_;
};

}  // namespace ui
