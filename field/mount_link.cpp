#include "field/mount_link.h"

#include <baseclient.h>
#include <basedevice.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>

namespace field {

namespace {

// Names of the standard telescope properties every INDI mount driver has.
constexpr const char* kEquatorialOfDate = "EQUATORIAL_EOD_COORD";
constexpr const char* kCoordinateAction = "ON_COORD_SET";
constexpr const char* kAbortMotion = "TELESCOPE_ABORT_MOTION";
constexpr const char* kPark = "TELESCOPE_PARK";
constexpr const char* kConnection = "CONNECTION";
constexpr const char* kSlewAction = "TRACK";  // goto, then follow the sky
// A slew counts as arrived this close to its target; else it is sent again, this often.
constexpr double kSettledDegrees = 0.5 / 60.0;
constexpr int kRefineSlews = 3;
// How long a connection attempt to the server may take.
constexpr uint32_t kConnectTimeoutSeconds = 3;

bool ParsePort(std::string_view text, int& port) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    return ec == std::errc() && end == text.data() + text.size() && port > 0 && port < 65536;
}

}  // namespace

double SeparationDegrees(double ra1Hours, double dec1Degrees, double ra2Hours, double dec2Degrees) {
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    constexpr double kDegreesPerHour = 15.0;
    const double d1 = dec1Degrees * kRadiansPerDegree, d2 = dec2Degrees * kRadiansPerDegree;
    const double dRa = (ra1Hours - ra2Hours) * kDegreesPerHour * kRadiansPerDegree;
    // The haversine form keeps arcseconds at small separations.
    const double h = std::pow(std::sin((d1 - d2) / 2.0), 2) + std::cos(d1) * std::cos(d2) * std::pow(std::sin(dRa / 2.0), 2);
    return 2.0 * std::asin(std::min(1.0, std::sqrt(h))) / kRadiansPerDegree;
}

std::optional<MountAddress> ParseMountAddress(const std::string& text) {
    MountAddress address;
    std::string_view rest = text;
    if (const size_t slash = rest.find('/'); slash != std::string_view::npos) {
        address.device = std::string(rest.substr(slash + 1));
        if (address.device.empty()) return std::nullopt;
        rest = rest.substr(0, slash);
    }
    if (const size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
        if (!ParsePort(rest.substr(colon + 1), address.port)) return std::nullopt;
        rest = rest.substr(0, colon);
    }
    if (!rest.empty()) address.host = std::string(rest);
    return address;
}

// The library's client: its callbacks run on the library's listening thread.
class MountLink::Client : public INDI::BaseClient {
public:
    explicit Client(MountLink& link) : link_(link) {}
    ~Client() override { Stop(); }

    void Start(const MountAddress& address, bool chooseAtOnce) {
        wanted_ = address.device;
        autoChoose_ = chooseAtOnce || !address.device.empty();
        setServer(address.host.c_str(), static_cast<unsigned>(address.port));
        setConnectionTimeout(kConnectTimeoutSeconds, 0);
        connector_ = std::thread([this, address] {
            if (!connectServer()) {
                link_.Deliver({MountEvent::Kind::Lost, {}, {},
                               "No telescope server answers at " + address.host + ":" +
                                   std::to_string(address.port) + "."});
            }
        });
    }

    void Stop() {
        if (connector_.joinable()) connector_.join();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            closing_ = true;
        }
        if (isServerConnected()) disconnectServer();
    }

    void Choose(const std::string& device) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            chosen_ = device;
        }
        watchDevice(device.c_str());
        connectDevice(device.c_str());
    }

    std::string Chosen() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return chosen_;
    }

    bool SendCoordinates(const char* action, double rightAscensionHours, double declinationDegrees) {
        INDI::BaseDevice device = ChosenDevice();
        if (!MountReady(device)) return false;
        INDI::PropertySwitch onSet = device.getSwitch(kCoordinateAction);
        INDI::PropertyNumber place = device.getNumber(kEquatorialOfDate);
        if (!onSet.isValid() || !place.isValid()) return false;
        auto* ra = place.findWidgetByName("RA");
        auto* dec = place.findWidgetByName("DEC");
        if (ra == nullptr || dec == nullptr) return false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (std::string_view(action) == kSlewAction)
                target_ = Target{rightAscensionHours, declinationDegrees, kRefineSlews};
            else
                target_.reset();
        }
        SendOneOf(device, kCoordinateAction, action);
        ra->setValue(rightAscensionHours);
        dec->setValue(declinationDegrees);
        sendNewNumber(place);
        return true;
    }

    bool Abort() {
        INDI::BaseDevice device = ChosenDevice();
        if (!MountReady(device)) return false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            target_.reset();
        }
        SendOneOf(device, kAbortMotion, "ABORT");
        return true;
    }

protected:
    void serverConnected() override {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            connected_ = true;
        }
        link_.Deliver({MountEvent::Kind::ServerConnected, {}, {}, {}});
    }

    void serverDisconnected(int exitCode) override {
        {
            // A connection that never came is reported by the connecting thread.
            const std::lock_guard<std::mutex> lock(mutex_);
            if (closing_ || !connected_) return;
        }
        link_.Deliver({MountEvent::Kind::Lost, {}, {}, "The telescope server closed the connection."});
    }

    void newProperty(INDI::Property property) override { Changed(property, false); }

#if INDI_VERSION_MAJOR < 2
    // This version of the library reports changes through the older, typed callbacks.
    void newNumber(INumberVectorProperty* vector) override { Updated(vector->device, vector->name); }
    void newSwitch(ISwitchVectorProperty* vector) override { Updated(vector->device, vector->name); }
    void newText(ITextVectorProperty* vector) override { Updated(vector->device, vector->name); }
    void removeDevice(INDI::BaseDevice* device) override { Removed(device->getDeviceName()); }
#else
    void updateProperty(INDI::Property property) override { Changed(property, true); }
    void removeDevice(INDI::BaseDevice device) override { Removed(device.getDeviceName()); }
#endif

private:
    void Updated(const char* device, const char* name) {
        INDI::BaseDevice found = getDevice(device);
        if (!found.isValid()) return;
        INDI::Property property = found.getProperty(name);
        if (property.isValid()) Changed(property, true);
    }

    // update: a change of a property already defined (a new one is only announced).
    void Changed(INDI::Property property, bool update) {
        if (property.isNameMatch("DRIVER_INFO")) ReportDevices(property.getDeviceName());
        if (!IsChosen(property.getDeviceName())) return;
        if (property.isNameMatch(kPark)) Unpark(property);
        if (property.isNameMatch(kEquatorialOfDate)) ReportPointing(property);
        if (update && property.isNameMatch(kConnection)) {
            INDI::PropertySwitch connection(property);
            auto* connect = connection.findWidgetByName("CONNECT");
            if (connect != nullptr && connect->getState() == ISS_OFF && connection.getState() != IPS_BUSY)
                ReportMountGone(property.getDeviceName());
        }
    }

    void Removed(const char* device) {
        if (IsChosen(device)) ReportMountGone(device);
    }

    // Turns one element of a one-of-many switch on and the others off, and sends the
    // whole switch (sending the element alone would leave the copy's old choice on too).
    void SendOneOf(const INDI::BaseDevice& device, const char* property, const char* element) {
        INDI::PropertySwitch choice = device.getSwitch(property);
        if (!choice.isValid()) return;
        auto* on = choice.findWidgetByName(element);
        if (on == nullptr) return;
        choice.reset();
        on->setState(ISS_ON);
        sendNewSwitch(choice);
    }

    // Connected, and the driver has finished connecting.
    static bool MountReady(const INDI::BaseDevice& device) {
        if (!device.isValid() || !device.isConnected()) return false;
        const INDI::PropertySwitch connection = device.getSwitch(kConnection);
        return connection.isValid() && connection.getState() == IPS_OK;
    }

    INDI::BaseDevice ChosenDevice() {
        const std::string name = Chosen();
        if (name.empty()) return INDI::BaseDevice();
        return getDevice(name.c_str());
    }

    bool IsChosen(const char* device) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return !chosen_.empty() && chosen_ == device;
    }

    void ReportDevices(const char* announced) {
        std::vector<INDI::BaseDevice> telescopes;
        getDevices(telescopes, INDI::BaseDevice::TELESCOPE_INTERFACE);
        MountEvent event{MountEvent::Kind::Devices, {}, {}, {}};
        for (const INDI::BaseDevice& device : telescopes) event.devices.emplace_back(device.getDeviceName());
        link_.Deliver(event);
        bool chooseNow = false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            const bool wantedListed = std::find(event.devices.begin(), event.devices.end(),
                                                wanted_.empty() ? std::string(announced) : wanted_) !=
                                      event.devices.end();
            if (autoChoose_ && chosen_.empty() && wantedListed) {
                chooseNow = true;
                if (wanted_.empty()) wanted_ = announced;
            }
        }
        if (chooseNow) Choose(wanted_);
    }

    void Unpark(INDI::Property property) {
        // A parked mount refuses every goto; the program takes the mount as it finds it.
        INDI::PropertySwitch park(property);
        auto* parked = park.findWidgetByName("PARK");
        if (parked != nullptr && parked->getState() == ISS_ON && park.getState() != IPS_BUSY)
            SendOneOf(property.getBaseDevice(), kPark, "UNPARK");
    }

    void ReportPointing(INDI::Property property) {
        // Until the mount is connected its driver's numbers are placeholders.
        if (!MountReady(property.getBaseDevice())) return;
        INDI::PropertyNumber place(property);
        auto* ra = place.findWidgetByName("RA");
        auto* dec = place.findWidgetByName("DEC");
        if (ra == nullptr || dec == nullptr) return;
        MountEvent event{MountEvent::Kind::Pointing, {}, {}, {}};
        event.pointing.rightAscensionHours = ra->getValue();
        event.pointing.declinationDegrees = dec->getValue();
        event.pointing.slewing = place.getState() == IPS_BUSY;
        if (!event.pointing.slewing && RefineSlew(event.pointing)) event.pointing.slewing = true;
        link_.Deliver(event);
    }

    // A long slew may end a few arcminutes short (mounts slow down near the target by
    // their own rules); the goto is sent again from there, a few times at most.
    bool RefineSlew(const field::MountPointing& reached) {
        Target target;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!target_) return false;
            if (SeparationDegrees(reached.rightAscensionHours, reached.declinationDegrees, target_->raHours,
                                  target_->decDegrees) <= kSettledDegrees ||
                target_->refinesLeft == 0) {
                target_.reset();
                return false;
            }
            --target_->refinesLeft;
            target = *target_;
        }
        INDI::BaseDevice device = ChosenDevice();
        INDI::PropertyNumber place = device.getNumber(kEquatorialOfDate);
        if (!place.isValid()) return false;
        place.findWidgetByName("RA")->setValue(target.raHours);
        place.findWidgetByName("DEC")->setValue(target.decDegrees);
        SendOneOf(device, kCoordinateAction, kSlewAction);
        sendNewNumber(place);
        return true;
    }

    void ReportMountGone(const char* device) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            chosen_.clear();
            autoChoose_ = false;
        }
        link_.Deliver({MountEvent::Kind::Lost, {}, {},
                       std::string("The telescope mount ") + device + " is no longer connected."});
    }

    MountLink& link_;
    std::thread connector_;
    std::mutex mutex_;
    std::string wanted_;
    std::string chosen_;
    bool autoChoose_ = true;
    bool closing_ = false;
    bool connected_ = false;
    struct Target {
        double raHours = 0.0;
        double decDegrees = 0.0;
        int refinesLeft = 0;
    };
    std::optional<Target> target_;
};

MountLink::MountLink(MountSink sink) : sink_(std::move(sink)) {}

MountLink::~MountLink() { Close(); }

void MountLink::Open(const MountAddress& address, bool chooseAtOnce) {
    Close();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pointing_.reset();
        lost_ = false;
        lastMessage_.clear();
    }
    client_ = std::make_unique<Client>(*this);
    client_->Start(address, chooseAtOnce);
}

void MountLink::Choose(const std::string& device) {
    if (client_) client_->Choose(device);
}

void MountLink::Close() {
    if (!client_) return;
    client_->Stop();
    client_.reset();
}

bool MountLink::SlewTo(double rightAscensionHours, double declinationDegrees) {
    return client_ && client_->SendCoordinates(kSlewAction, rightAscensionHours, declinationDegrees);
}

bool MountLink::SyncTo(double rightAscensionHours, double declinationDegrees) {
    return client_ && client_->SendCoordinates("SYNC", rightAscensionHours, declinationDegrees);
}

bool MountLink::Abort() { return client_ && client_->Abort(); }

void MountLink::Deliver(const MountEvent& event) {
    // The sink first: whoever a wait wakes sees the event already handed on.
    if (sink_) sink_(event);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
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
    changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return pointing_.has_value() || lost_; });
    return pointing_;
}

std::string MountLink::LastMessage() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return lastMessage_;
}

}  // namespace field
