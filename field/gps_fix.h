#pragma once
// The place and time from a GPS receiver, through gpsd. Reading runs in a thread of its
// own and ends with one GpsOutcome given to the sink (on that thread; the program posts it
// to its own loop), or with nothing when cancelled.
#include <atomic>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace field {

inline constexpr int kDefaultGpsdPort = 2947;

struct GpsAddress {
    std::string host = "localhost";
    int port = kDefaultGpsdPort;
};
// HOST:PORT, HOST or :PORT.
std::optional<GpsAddress> ParseGpsAddress(const std::string& text);

struct GpsFix {
    double latitudeDegrees = 0.0;   // north positive
    double longitudeDegrees = 0.0;  // east positive
    std::time_t utcSeconds = 0;     // the fix's time, UTC, whole seconds
    bool hasTime = false;
};

struct GpsOutcome {
    enum class Kind { Fix, NoServer, NoFix } kind = Kind::NoFix;
    GpsFix fix;
    std::string message;  // NoServer and NoFix: what to tell the user
};

// Reads from gpsd until a fix with a place (and, when wantTime, a time) arrives, the
// server goes away, timeoutMs passes, or `cancelled` becomes true (then nothing is
// returned). Blocks: for start-up and for the reader's thread.
std::optional<GpsOutcome> ReadGpsFix(const GpsAddress& address, bool wantTime, int timeoutMs,
                                     const std::atomic<bool>& cancelled);

// ReadGpsFix in a thread; the outcome goes to the sink unless cancelled first.
class GpsReader {
public:
    using Sink = std::function<void(const GpsOutcome&)>;
    GpsReader(const GpsAddress& address, bool wantTime, int timeoutMs, Sink sink);
    ~GpsReader();  // cancels and waits for the thread (a fraction of a second)
    GpsReader(const GpsReader&) = delete;
    GpsReader& operator=(const GpsReader&) = delete;

private:
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

}  // namespace field
