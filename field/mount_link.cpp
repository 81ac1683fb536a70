/*
 * Parses HOST:PORT[/DEVICE] addresses and forwards mount requests to a client loaded at run time
 * from the field clients module through its entry function. Every event the client raises passes
 * through Deliver, which hands it to the sink and then records the latest pointing and any loss
 * under the mutex. WaitForPointing blocks on the condition variable until one of those is
 * recorded. Open closes the previous client and clears the recorded state before loading a new
 * one, so a wait after reopening sees only the new connection's events.
 */
#include "field/mount_link.h"

#include <charconv>
#include <chrono>

#include "field/field_clients_module.h"
#include "field/mount_client.h"
#include "platform/system/program_module.h"

namespace field {

namespace {

// Succeeds only when all of the text is digits forming a port in 1..65535: "7000x" fails because
// end stops short of the text's end, and "" fails on the error code.
bool ParsePort(std::string_view text, int& port) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    return ec == std::errc() && end == text.data() + text.size() && port > 0 && port < 65536;
}

}  // namespace

std::optional<MountAddress> ParseMountAddress(const std::string& text) {
    MountAddress address;
    std::string_view rest = text;
    // The device is split off at the first slash, so "scope:7000/Mount A" gives device "Mount A"
    // and leaves "scope:7000" for the host and port. A slash with nothing after it is rejected
    // rather than meaning the default device.
    if (const size_t slash = rest.find('/'); slash != std::string_view::npos) {
        address.device = std::string(rest.substr(slash + 1));
        if (address.device.empty()) return std::nullopt;
        rest = rest.substr(0, slash);
    }
    // With ":7000" the port is 7000 and the empty rest keeps host "localhost"; with "host:" the
    // empty port text fails.
    if (const size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
        if (!ParsePort(rest.substr(colon + 1), address.port)) return std::nullopt;
        rest = rest.substr(0, colon);
    }
    if (!rest.empty()) address.host = std::string(rest);
    return address;
}

MountLink::MountLink(MountSink sink) : sink_(std::move(sink)) {}

MountLink::~MountLink() { Close(); }

void MountLink::Open(const MountAddress& address, bool chooseAtOnce) {
    // Destroying the old client ends its threads, so no late event from it can set pointing_ or
    // lost_ after they are cleared below.
    Close();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pointing_.reset();
        lost_ = false;
        lastMessage_.clear();
    }
    const platform::Result<void*> entry =
        platform::ProgramModuleFunction(kFieldClientsModuleFile, kNewMountClientEntry);
    // A module or entry that cannot be found is reported as Lost through Deliver, so both the sink
    // and a waiting caller see it; client_ stays empty and the requests return false.
    if (!entry) {
        Deliver({MountEvent::Kind::Lost, {}, {}, "The telescope client could not be loaded: " + entry.status.message});
        return;
    }
    // The callback captures this; because ~MountLink calls Close, the client and its threads are
    // gone before the sink and mutex the callback uses are destroyed.
    client_.reset(reinterpret_cast<NewMountClientEntry*>(*entry)([this](const MountEvent& event) { Deliver(event); }));
    client_->Start(address, chooseAtOnce);
}

void MountLink::Choose(const std::string& device) {
    if (client_) client_->Choose(device);
}

void MountLink::Close() { client_.reset(); }

bool MountLink::SlewTo(double rightAscensionHours, double declinationDegrees) {
    return client_ && client_->SlewTo(rightAscensionHours, declinationDegrees);
}

bool MountLink::SyncTo(double rightAscensionHours, double declinationDegrees) {
    return client_ && client_->SyncTo(rightAscensionHours, declinationDegrees);
}

bool MountLink::Abort() { return client_ && client_->Abort(); }

void MountLink::Deliver(const MountEvent& event) {
    // The sink first: whoever a wait wakes sees the event already handed on.
    if (sink_) sink_(event);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Only Pointing and Lost change the recorded state; ServerConnected and Devices just reach
        // the sink.
        if (event.kind == MountEvent::Kind::Pointing) pointing_ = event.pointing;
        if (event.kind == MountEvent::Kind::Lost) {
            lost_ = true;
            lastMessage_ = event.message;
        }
    }
    changed_.notify_all();
}

std::optional<MountPointing> MountLink::WaitForPointing(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns at the first recorded pointing or loss, or at the timeout; after a loss or timeout
    // with no pointing, the result is empty. With timeoutMs 0 it just reads the pointing already
    // recorded.
    changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return pointing_.has_value() || lost_; });
    return pointing_;
}

std::string MountLink::LastMessage() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return lastMessage_;
}

}  // namespace field
