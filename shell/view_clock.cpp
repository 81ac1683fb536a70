// The view's clock: time steps, the device clock, and the update clock on timer 1.
#include "engine/civil_clock_reading.h"
#include "engine/time_step.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "settings/settings.h"
#include "shell/noctaris_view.h"
#include "shell/period_settings_dialog.h"
#include "shell/update_parameters.h"
#include "skyview/catalogue_update.h"
#include "skyview/centre_on_body.h"
#include "skyview/layer_support.h"

namespace {

constexpr std::string_view kTimerFailedCaption = "Timer could not be started.";
constexpr std::string_view kStartFailedText = "Error 2";
constexpr std::string_view kRestartFailedText = "Error 1";
constexpr std::string_view kCalendarEdgeCaption = "Time Controls";
constexpr std::string_view kCalendarEdgeText =
    "This step would take the time outside the years 1601 to 9999, which the clock cannot show. "
    "The time stays where it is.";

}  // namespace

void CNoctarisProView::StepTime(double factor) {
    Settings& settings = app_.settings;
    // On the whole second, so that the civil clock shown never drifts over many steps.
    if (!AdvanceLocalJulianDate(sky_.scene.time, TimeStepDays(settings.updateUnit, settings.updateStepCount, factor))) {
        StopClockAtCalendarEdge();
        return;
    }
    RecomputePositions(sky_.scene, settings);
    CentreOnBody(sky_.state, sky_.scene.bodies, LockTargetIndex(settings));
    sky_.state.needsRender = true;
    PresentNow();
}

// A time the clock cannot show could be saved but never opened again: the clock stops
// at the edge of its calendar and says why.
void CNoctarisProView::StopClockAtCalendarEdge() {
    if (updateClockRunning_) StartStopClock();
    ui::MessageBox(TopLevel(), kCalendarEdgeText, kCalendarEdgeCaption, ui::kMbOk | ui::kMbIconExclamation);
}

void CNoctarisProView::SetTimeFromDeviceClock() {
    SetFromDeviceClock(sky_.scene.time, sky_.scene.civil, CivilFromClockReading(app_.clock.Now()),
                       ObserverFromSettings(app_.settings));
    RecomputeAndPresent();
}

bool CNoctarisProView::StartUpdateTimer() {
    const std::optional<int> period = UpdateTimerPeriodMs(app_.settings.updateIntervalSeconds);
    return period && SetTimer(kUpdateClockTimer, *period);
}

void CNoctarisProView::StartStopClock() {
    uint8_t& realTime = app_.settings.displayFlags[DisplayFlag::realTimeMode];
    if (updateClockRunning_) {
        KillTimer(kUpdateClockTimer);
        updateClockRunning_ = false;
        realTime = 0;
    } else if (!StartUpdateTimer()) {
        ui::MessageBox(TopLevel(), kStartFailedText, kTimerFailedCaption, ui::kMbOk);
    } else {
        updateClockRunning_ = true;
        realTime = 1;
    }
    RefreshCommandBarChecks();
}

void CNoctarisProView::Tick() {
    // Counts as the user's activity: the device stays awake while the clock runs.
    platform::ResetIdleTimer(app_.idleTimer, app_.clock.TickCount());
    Settings& settings = app_.settings;
    if (IsRealTimeParameters(settings)) {
        settings.displayFlags[DisplayFlag::realTimeMode] = 1;
        SetFromDeviceClock(sky_.scene.time, sky_.scene.civil, CivilFromClockReading(app_.clock.Now()),
                           ObserverFromSettings(settings));
        StepTime(0.0);
    } else {
        settings.displayFlags[DisplayFlag::realTimeMode] = 0;
        StepTime(+1.0);
    }
}

void CNoctarisProView::RunPeriodSettings() {
    Settings& settings = app_.settings;
    PeriodSettingsDialog dialog(TopLevel());
    dialog.stepCount = settings.updateStepCount;
    dialog.unit = settings.updateUnit;
    dialog.intervalSeconds = settings.updateIntervalSeconds;
    dialog.lockTarget = settings.lockTarget;
    ShowShellForDialog(true);
    const int result = dialog.DoModal();
    if (result == ui::kIdOk) {
        settings.updateStepCount = dialog.stepCount;
        settings.updateUnit = dialog.unit;
        settings.updateIntervalSeconds = dialog.intervalSeconds;
        settings.lockTarget = dialog.lockTarget;
        if (updateClockRunning_) {
            KillTimer(kUpdateClockTimer);
            // The clock stays marked running even when its timer is refused.
            if (!StartUpdateTimer()) ui::MessageBox(TopLevel(), kRestartFailedText, kTimerFailedCaption, ui::kMbOk);
        }
    }
    PresentNow();
}
