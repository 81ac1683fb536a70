/*
 * Parses gpsd addresses and runs a GPS read, either blocking or on a thread of its own, handing
 * the gpsd work to the field clients module, which is looked up by file and entry name and called
 * through NoctarisReadGpsFix. GpsReader starts its thread in the constructor; its destructor sets
 * the shared cancel flag and then joins, so the sink can be called only while the reader exists.
 */
#include "field/gps_fix.h"

#include <charconv>

#include "field/field_clients_module.h"
#include "platform/system/program_module.h"

namespace field {

std::optional<GpsAddress> ParseGpsAddress(const std::string& text) {
    GpsAddress address;
    std::string_view rest = text;
    // The last colon splits off the port: "host:2947" gives host "host" and port 2947, ":2947"
    // keeps "localhost"; a port that is not all digits or lies outside 1–65535 rejects the whole
    // text.
    if (const size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
        const std::string_view port = rest.substr(colon + 1);
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), address.port);
        if (ec != std::errc() || end != port.data() + port.size() || address.port <= 0 || address.port > 65535)
            return std::nullopt;
        rest = rest.substr(0, colon);
    }
    // An empty host part leaves the default "localhost".
    if (!rest.empty()) address.host = std::string(rest);
    return address;
}

std::optional<GpsOutcome> ReadGpsFix(const GpsAddress& address, bool wantTime, int timeoutMs,
                                     const std::atomic<bool>& cancelled) {
    const platform::Result<void*> entry = platform::ProgramModuleFunction(kFieldClientsModuleFile, kReadGpsFixEntry);
    // A module that cannot be loaded becomes a NoServer outcome; an empty optional would mean
    // cancelled.
    if (!entry)
        return GpsOutcome{GpsOutcome::Kind::NoServer, {}, "The GPS client could not be loaded: " + entry.status.message};
    std::optional<GpsOutcome> outcome;
    reinterpret_cast<ReadGpsFixEntry*>(*entry)(address, wantTime, timeoutMs, cancelled, &outcome);
    return outcome;
}

GpsReader::GpsReader(const GpsAddress& address, bool wantTime, int timeoutMs, Sink sink)
    : thread_([this, address, wantTime, timeoutMs, sink = std::move(sink)] {
          if (const std::optional<GpsOutcome> outcome = ReadGpsFix(address, wantTime, timeoutMs, cancelled_))
              sink(*outcome);
      }) {}

GpsReader::~GpsReader() {
    // Set before join: the read loop checks it on every poll, then returns nothing, so the sink is
    // not called.
    cancelled_ = true;
    thread_.join();
}

}  // namespace field
