#pragma once
// The telescope mount, through an INDI server. The link works in the client library's
// threads and never hands work back on them: every change reaches the program as a
// MountEvent given to the sink, which is called on those threads and is expected to post
// the event to the program's own loop. The requests (slew, sync, abort) only write a
// short message to the server's socket.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "field/mount_pointing.h"

namespace field {

inline constexpr int kDefaultIndiPort = 7624;

struct MountEvent {
    enum class Kind {
        ServerConnected,  // the server answered; telescope devices follow as they appear
        Devices,          // the server's telescope devices so far (devices)
        Pointing,         // the chosen mount reported where it points (pointing)
        Lost,             // the server or the mount went away, or could not be reached (message)
    };
    Kind kind = Kind::Lost;
    std::vector<std::string> devices;
    MountPointing pointing;
    std::string message;
};

using MountSink = std::function<void(const MountEvent&)>;

class MountClient;

// The angle between two equatorial places, in degrees.
double SeparationDegrees(double ra1Hours, double dec1Degrees, double ra2Hours, double dec2Degrees);

// HOST:PORT[/DEVICE] as the command line gives it.
struct MountAddress {
    std::string host = "localhost";
    int port = kDefaultIndiPort;
    std::string device;  // empty: the first telescope device the server lists
};
std::optional<MountAddress> ParseMountAddress(const std::string& text);

class MountLink {
public:
    explicit MountLink(MountSink sink);
    ~MountLink();
    MountLink(const MountLink&) = delete;
    MountLink& operator=(const MountLink&) = delete;

    // Connects to the server in a thread of its own: ServerConnected or Lost follows.
    // The address's device, or with chooseAtOnce the first telescope device, is chosen
    // as soon as the server lists it.
    void Open(const MountAddress& address, bool chooseAtOnce);
    // Connects the mount `device` of the server; its Pointing events follow.
    void Choose(const std::string& device);
    // Disconnects from the server (no event follows).
    void Close();

    // Requests to the chosen mount; false when there is none connected.
    bool SlewTo(double rightAscensionHours, double declinationDegrees);
    bool SyncTo(double rightAscensionHours, double declinationDegrees);
    bool Abort();

    // Blocks up to timeoutMs until the chosen mount has reported where it points (start-up
    // only, never from the program's loop). The pointing, or nothing when none came.
    std::optional<MountPointing> WaitForPointing(int timeoutMs);
    // The last error message (Lost), for start-up reports.
    std::string LastMessage() const;

private:
    void Deliver(const MountEvent& event);

    MountSink sink_;
    std::unique_ptr<MountClient> client_;  // in the field clients module
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<MountPointing> pointing_;
    std::string lastMessage_;
    bool lost_ = false;
};

}  // namespace field
