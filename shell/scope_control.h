#pragma once
// The program's side of the telescope mount: one link to an INDI server for the whole run,
// its events turned into tasks on the window queue, the pointing handed to the sky view.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "field/mount_link.h"

namespace ui {
class WindowSystem;
}

class ScopeControl {
public:
    explicit ScopeControl(ui::WindowSystem& system);

    // Connects in the background (chooseAtOnce: the first telescope device, or the named one).
    void Connect(const field::MountAddress& address, bool chooseAtOnce);
    void Choose(const std::string& device) { link_.Choose(device); }
    void Disconnect();
    // Start-up: waits up to timeoutMs for the mount's first report (not from the loop).
    bool WaitForMount(int timeoutMs, std::string& problem);

    bool Connected() const { return pointing_.has_value(); }
    // The server last asked for (localhost:7624 before any).
    const field::MountAddress& Address() const { return address_; }
    const std::optional<field::MountPointing>& Pointing() const { return pointing_; }
    const std::vector<std::string>& Devices() const { return devices_; }

    bool SlewTo(double rightAscensionHours, double declinationDegrees) {
        return link_.SlewTo(rightAscensionHours, declinationDegrees);
    }
    bool SyncTo(double rightAscensionHours, double declinationDegrees) {
        return link_.SyncTo(rightAscensionHours, declinationDegrees);
    }
    bool Abort() { return link_.Abort(); }

    // `listener` is called on the loop after every event a window should show: the pointing
    // changed, the device list changed, or the link was lost (with its message). Each owner
    // (the view, an open dialog) has one and takes only its own away.
    using Listener = std::function<void(const field::MountEvent&)>;
    void Listen(const void* owner, Listener listener);
    void StopListening(const void* owner);

private:
    void OnEvent(const field::MountEvent& event);

    ui::WindowSystem& system_;
    std::vector<std::pair<const void*, Listener>> listeners_;
    std::optional<field::MountPointing> pointing_;
    std::vector<std::string> devices_;
    field::MountAddress address_;
    // Events of an earlier connection that were still on their way are dropped.
    std::atomic<unsigned> generation_{0};
    field::MountLink link_;  // last: its threads stop before the rest goes
};
