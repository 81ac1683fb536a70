// The INDI side of MountLink (mount_client.h), in the field clients module.
#include <baseclient.h>
#include <basedevice.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "field/field_clients_module.h"
#include "field/mount_client.h"

namespace field {

namespace {

// Names of the standard telescope properties every INDI mount driver has.
constexpr const char* kEquatorialOfDate = "EQUATORIAL_EOD_COORD";
// The switch whose chosen element tells the driver what newly sent coordinates mean: a goto with
// tracking, or a sync.
constexpr const char* kCoordinateAction = "ON_COORD_SET";
constexpr const char* kAbortMotion = "TELESCOPE_ABORT_MOTION";
constexpr const char* kPark = "TELESCOPE_PARK";
constexpr const char* kConnection = "CONNECTION";
constexpr const char* kSlewAction = "TRACK";  // goto, then follow the sky
// A slew counts as arrived this close to its target; else it is sent again, this often.
constexpr double kSettledDegrees = 0.5 / 60.0;
// With kSettledDegrees at half an arcminute, a slew stopping 3 arcminutes off is resent, up to
// three times per goto.
constexpr int kRefineSlews = 3;
// How long a connection attempt to the server may take.
constexpr uint32_t kConnectTimeoutSeconds = 3;

// The library's client: its callbacks run on the library's listening thread.
class IndiMountClient : public MountClient, public INDI::BaseClient {
public:
    // The sink is called from the library's listening thread and from connector_, never from the
    // program's own thread.
    explicit IndiMountClient(MountSink sink) : sink_(std::move(sink)) {}
    ~IndiMountClient() override { Stop(); }

    // A named device is chosen once the server lists it; with no name, chooseAtOnce takes the
    // device whose driver announces itself. Connecting runs on connector_ so Start returns at
    // once; a failed connection is reported from that thread as Lost.
    void Start(const MountAddress& address, bool chooseAtOnce) override {
        wanted_ = address.device;
        autoChoose_ = chooseAtOnce || !address.device.empty();
        setServer(address.host.c_str(), static_cast<unsigned>(address.port));
        setConnectionTimeout(kConnectTimeoutSeconds, 0);
        connector_ = std::thread([this, address] {
            if (!connectServer()) {
                sink_({MountEvent::Kind::Lost, {}, {},
                               "No telescope server answers at " + address.host + ":" +
                                   std::to_string(address.port) + "."});
            }
        });
    }

    // Joins the connecting thread first, so no connect is in progress; closing_ is set before
    // disconnecting, so the disconnect callback that follows reports no loss.
    void Stop() {
        if (connector_.joinable()) connector_.join();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            closing_ = true;
        }
        if (isServerConnected()) disconnectServer();
    }

    // The name is stored before watching, so the callbacks that watchDevice and connectDevice
    // bring about already see this device as chosen.
    void Choose(const std::string& device) override {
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

    bool SlewTo(double rightAscensionHours, double declinationDegrees) override {
        return SendCoordinates(kSlewAction, rightAscensionHours, declinationDegrees);
    }

    bool SyncTo(double rightAscensionHours, double declinationDegrees) override {
        return SendCoordinates("SYNC", rightAscensionHours, declinationDegrees);
    }

    // Sends nothing and returns false when no device is chosen, it has not finished connecting, or
    // it lacks the coordinate properties or their RA and DEC elements. A slew records its target
    // with three refinements; any other action clears the target, so RefineSlew will not move the
    // mount afterwards.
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
        // The action goes out before the numbers, so it is in force when the new coordinates
        // arrive.
        SendOneOf(device, kCoordinateAction, action);
        ra->setValue(rightAscensionHours);
        dec->setValue(declinationDegrees);
        sendNewNumber(place);
        return true;
    }

    // Clearing the target first stops the next pointing report from resending the goto after the
    // stop.
    bool Abort() override {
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
            // Marks that a connection existed, so a later disconnect is reported as a loss.
            connected_ = true;
        }
        sink_({MountEvent::Kind::ServerConnected, {}, {}, {}});
    }

    void serverDisconnected(int exitCode) override {
        {
            // A connection that never came is reported by the connecting thread.
            const std::lock_guard<std::mutex> lock(mutex_);
            // On closing, the loss is expected; without a prior connection, connector_ has already
            // reported the failure.
            if (closing_ || !connected_) return;
        }
        sink_({MountEvent::Kind::Lost, {}, {}, "The telescope server closed the connection."});
    }

    // A newly defined property is passed with update false.
    void newProperty(INDI::Property property) override { Changed(property, false); }

#if INDI_VERSION_MAJOR < 2
    // This version of the library reports changes through the older, typed callbacks.
    void newNumber(INumberVectorProperty* vector) override { Updated(vector->device, vector->name); }
    void newSwitch(ISwitchVectorProperty* vector) override { Updated(vector->device, vector->name); }
    void newText(ITextVectorProperty* vector) override { Updated(vector->device, vector->name); }
    void removeDevice(INDI::BaseDevice* device) override { Removed(device->getDeviceName()); }
#else
    // Newer library versions deliver each change as the whole property.
    void updateProperty(INDI::Property property) override { Changed(property, true); }
    void removeDevice(INDI::BaseDevice device) override { Removed(device.getDeviceName()); }
#endif

private:
    // Turns the older callbacks' device and property names back into a property, dropping ones no
    // longer known.
    void Updated(const char* device, const char* name) {
        INDI::BaseDevice found = getDevice(device);
        if (!found.isValid()) return;
        INDI::Property property = found.getProperty(name);
        if (property.isValid()) Changed(property, true);
    }

    // update: a change of a property already defined (a new one is only announced).
    void Changed(INDI::Property property, bool update) {
        // DRIVER_INFO is handled for every device, chosen or not, so the device list is refreshed
        // before the chosen-only filter below.
        if (property.isNameMatch("DRIVER_INFO")) ReportDevices(property.getDeviceName());
        if (!IsChosen(property.getDeviceName())) return;
        if (property.isNameMatch(kPark)) Unpark(property);
        if (property.isNameMatch(kEquatorialOfDate)) ReportPointing(property);
        // Only on an update: a CONNECTION switch first defined as off is a device not yet
        // connected, not one lost. Off and not busy means a disconnect has finished.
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
        // reset turns every element off, so exactly one is on when the switch is sent.
        choice.reset();
        on->setState(ISS_ON);
        sendNewSwitch(choice);
    }

    // Connected, and the driver has finished connecting.
    static bool MountReady(const INDI::BaseDevice& device) {
        if (!device.isValid() || !device.isConnected()) return false;
        const INDI::PropertySwitch connection = device.getSwitch(kConnection);
        // CONNECTION in the OK state means the driver finished connecting; busy means it is still
        // connecting.
        return connection.isValid() && connection.getState() == IPS_OK;
    }

    INDI::BaseDevice ChosenDevice() {
        const std::string name = Chosen();
        // An empty name gives an invalid device, which MountReady and the property lookups reject.
        if (name.empty()) return INDI::BaseDevice();
        return getDevice(name.c_str());
    }

    bool IsChosen(const char* device) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return !chosen_.empty() && chosen_ == device;
    }

    // Sends the full current telescope list on each driver announcement. With no wanted name and
    // auto-choosing on, the announcing device becomes wanted: Start with chooseAtOnce and no name,
    // first telescope's DRIVER_INFO arrives, that telescope is chosen. Choose runs after the lock
    // is released because it takes the lock itself.
    void ReportDevices(const char* announced) {
        std::vector<INDI::BaseDevice> telescopes;
        // Only devices that declare the telescope interface are listed.
        getDevices(telescopes, INDI::BaseDevice::TELESCOPE_INTERFACE);
        MountEvent event{MountEvent::Kind::Devices, {}, {}, {}};
        for (const INDI::BaseDevice& device : telescopes) event.devices.emplace_back(device.getDeviceName());
        sink_(event);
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
        // A park still in progress is left alone; only a settled park is undone.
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
        // A stop short of the target becomes a resend, and the event is marked slewing, so the
        // program does not treat the mount as arrived.
        if (!event.pointing.slewing && RefineSlew(event.pointing)) event.pointing.slewing = true;
        sink_(event);
    }

    // A long slew may end a few arcminutes short (mounts slow down near the target by
    // their own rules); the goto is sent again from there, a few times at most.
    bool RefineSlew(const field::MountPointing& reached) {
        // Under the lock, a target reached within kSettledDegrees or out of refinements is
        // cleared; otherwise one refinement is spent and the target copied, so the library calls
        // below run without the lock.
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
        // Same order as SendCoordinates: action, then numbers.
        SendOneOf(device, kCoordinateAction, kSlewAction);
        sendNewNumber(place);
        return true;
    }

    // Clears the choice and stops auto-choosing, so a device that reappears is not taken again by
    // ReportDevices without a new Choose.
    void ReportMountGone(const char* device) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            chosen_.clear();
            autoChoose_ = false;
        }
        sink_({MountEvent::Kind::Lost, {}, {},
                       std::string("The telescope mount ") + device + " is no longer connected."});
    }

    MountSink sink_;
    std::thread connector_;
    // Taken by the program's calls and the library's callback thread alike around chosen_,
    // autoChoose_, closing_, connected_ and target_.
    std::mutex mutex_;
    // The device to choose once listed; empty means the first one announced.
    std::string wanted_;
    std::string chosen_;
    // Whether ReportDevices may choose a device by itself; set by Start, cleared when the mount is
    // lost.
    bool autoChoose_ = true;
    bool closing_ = false;
    bool connected_ = false;
    struct Target {
        double raHours = 0.0;
        double decDegrees = 0.0;
        // Resends left before a short stop is accepted as arrival.
        int refinesLeft = 0;
    };
    std::optional<Target> target_;
};

}  // namespace

}  // namespace field

// The caller owns the returned client and deletes it through MountClient; C linkage keeps the name
// lookup undecorated.
extern "C" __attribute__((visibility("default"))) field::MountClient* NoctarisNewMountClient(const field::MountSink& sink) {
    return new field::IndiMountClient(sink);
}

// Compilation fails if this entry's signature drifts from NewMountClientEntry, the type the caller
// casts the address to.
[[maybe_unused]] static constexpr field::NewMountClientEntry* kMountEntryMatchesItsType = &NoctarisNewMountClient;
