/*
 * Waits modally for a GPS fix and copies a fix's place into the location fields. The wait dialog
 * starts a field::GpsReader in OnInitDialog. The reader reports from its own thread, and its
 * callback posts the outcome to the window system's loop, where it is stored and the dialog is
 * ended. A shared flag, cleared in OnDestroy, stops a late post from touching the destroyed
 * dialog. WaitForGpsFix reports a non-fix outcome in a message box and returns a value only for a
 * real fix.
 */
#include "dialogs/gps_wait_dialog.h"

#include <cmath>
#include <memory>

#include "dialogs/dialog_template_builder.h"
#include "dialogs/location_fields.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "settings/settings.h"

namespace {

constexpr int kDialogGpsWait = 3101;
constexpr int kGpsWaitText = 3102;
constexpr const char* kGpsCaption = "GPS";

class GpsWaitDialog : public ui::Dialog {
public:
    GpsWaitDialog(ui::Window* owner, const field::GpsAddress& address, bool wantTime)
        : ui::Dialog(Template(), owner), address_(address), wantTime_(wantTime) {}

    std::optional<field::GpsOutcome> outcome;

protected:
    bool OnInitDialog() override {
        ui::Dialog::OnInitDialog();
        ui::WindowSystem* system = ui::WindowSystem::Current();
        // The reader's thread hands its outcome to the loop; the dialog ends there.
        auto alive = alive_;
        reader_ = std::make_unique<field::GpsReader>(
            address_, wantTime_, kGpsDialogWaitMs, [system, alive, this](const field::GpsOutcome& result) {
                system->PostFromAnyThread([alive, this, result] {
                    // After OnDestroy the flag is false and `this` may no longer exist, so the
                    // task does nothing.
                    if (!*alive) return;
                    outcome = result;
                    EndDialog(ui::kIdOk);
                });
            });
        return true;
    }

    void OnDestroy() override {
        *alive_ = false;
        reader_.reset();  // cancels, and waits the fraction of a second the reader needs
        ui::Dialog::OnDestroy();
    }

private:
    static ui::DialogTemplate Template() {
        DialogTemplateBuilder b(kDialogGpsWait, kGpsCaption, 160, 60);
        b.Text(kGpsWaitText, kWaitingForGpsFixText, {8, 12, 144, 10});
        b.PushButton(ui::kIdCancel, "Cancel", {55, 36, 50, 14});
        return b.Template();
    }

    field::GpsAddress address_;
    bool wantTime_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<field::GpsReader> reader_;
};

struct RoundedSexagesimal {
    int degrees = 0, minutes = 0, seconds = 0;
};

// |value| in whole degrees, minutes and seconds, the seconds rounded and carried.
RoundedSexagesimal SplitRounded(double value) {
    // Rounding the whole value in seconds carries any overflow: 12.9999 gives 46800 seconds, split
    // as 13 0 0 rather than 12 59 60.
    const long long total = std::llround(std::abs(value) * 3600.0);
    return {static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60), static_cast<int>(total % 60)};
}

}  // namespace

std::optional<field::GpsFix> WaitForGpsFix(ui::Window* owner, const field::GpsAddress& address, bool wantTime) {
    GpsWaitDialog dialog(owner, address, wantTime);
    // Cancel ends the dialog without setting `outcome`, so nothing is returned and no message is
    // shown.
    dialog.DoModal();
    if (!dialog.outcome) return std::nullopt;
    if (dialog.outcome->kind != field::GpsOutcome::Kind::Fix) {
        ui::MessageBox(owner, dialog.outcome->message, kGpsCaption, ui::kMbOk | ui::kMbIconExclamation);
        return std::nullopt;
    }
    return dialog.outcome->fix;
}

void ApplyGpsPlace(const field::GpsFix& fix, LocationFields& fields, Settings& settings) {
    const RoundedSexagesimal latitude = SplitRounded(fix.latitudeDegrees);
    const RoundedSexagesimal longitude = SplitRounded(fix.longitudeDegrees);
    fields.latitudeDegrees = latitude.degrees;
    fields.latitudeMinutes = latitude.minutes;
    fields.latitudeSeconds = latitude.seconds;
    fields.longitudeDegrees = longitude.degrees;
    fields.longitudeMinutes = longitude.minutes;
    fields.longitudeSeconds = longitude.seconds;
    // The sign goes only into the markers, since the fields are unsigned; exactly 0 counts as
    // north or east.
    settings.latitudeNorth = fix.latitudeDegrees >= 0.0 ? 1 : 0;
    settings.longitudeEast = fix.longitudeDegrees >= 0.0 ? 1 : 0;
}
