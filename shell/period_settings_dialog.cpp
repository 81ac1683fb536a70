/*
 * Builds and runs the Set Update Parameters dialog. PeriodSettingsTemplate lays out the controls.
 * OnInitDialog fills the unit and lock lists and sets both spins to 1–100 before the base class
 * initialises. DoDataExchange moves the four public fields to and from the controls, and the
 * interval must be at least one second. The Real Time Mode button writes its values straight into
 * the controls, so the fields change only when the dialog's data is exchanged back.
 */
#include "shell/period_settings_dialog.h"

#include <array>
#include <limits>
#include <string_view>

#include "platform/ui/data_exchange.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/spin.h"
#include "resources/handheld/resource_ids.h"
#include "dialogs/dialog_template_builder.h"

namespace {

constexpr int kUnitList = 1061;
constexpr int kLockList = 1062;
constexpr int kStepCountEdit = 1063;
constexpr int kStepCountSpin = 1064;
constexpr int kIntervalEdit = 1065;
constexpr int kIntervalSpin = 1066;
constexpr int kRealTimeButton = 1023;
constexpr int kSpinMinimum = 1, kSpinMaximum = 100;
constexpr int kMinimumIntervalSeconds = 1;
// Real Time Mode puts this value in both the step count and the interval: five seconds added every
// five seconds.
constexpr int kRealTimeValue = 5;
// Index of "Second(s)" in kUnits.
constexpr int kSecondsEntry = 0;

// The selected index is stored as unit, so the order counts: 0 is seconds and 5 is years.
constexpr std::array<std::string_view, 6> kUnits = {"Second(s)", "Minute(s)", "Hour(s)",
                                                     "Day(s)",    "Month(s)",  "Year(s)"};
// lockTarget indexes this list; the field's default of 10 is "Nothing".
constexpr std::array<std::string_view, 11> kLockTargets = {"Sun",    "Mercury", "Venus",   "Mars",
                                                           "Jupiter", "Saturn", "Uranus",  "Neptune",
                                                           "Pluto",  "Moon",    "Nothing"};

}  // namespace

ui::DialogTemplate PeriodSettingsTemplate() {
    // The closing label is created disabled, so it is drawn greyed and only explains the button.
    return DialogTemplateBuilder(kDialogPeriodSettings, "Set Update Parameters", 160, 162)
        .Banner()
        .Label("Update by", {6, 34, 40, 8})
        .Edit(kStepCountEdit, {46, 32, 28, 12}, ui::kEditNumber)
        .Spin(kStepCountSpin, {74, 32, 10, 12})
        .DropDownList(kUnitList, {90, 32, 64, 12})
        .Label("every", {6, 52, 40, 8})
        .Edit(kIntervalEdit, {46, 50, 28, 12}, ui::kEditNumber)
        .Spin(kIntervalSpin, {74, 50, 10, 12})
        .Label("seconds.", {90, 52, 50, 8})
        .Label("Lock to", {6, 70, 40, 8})
        .DropDownList(kLockList, {46, 68, 64, 12})
        .PushButton(kRealTimeButton, "Real Time Mode", {6, 90, 72, 14})
        .Label("Real Time Mode sets the program to update every five seconds locked to the internal clock. It also "
               "prevents the system from powering down automatically: use caution if on battery power.",
               {6, 110, 148, 48}, ui::kStyleDisabled)
        .Template();
}

PeriodSettingsDialog::PeriodSettingsDialog(ui::Window* owner) : ui::Dialog(PeriodSettingsTemplate(), owner) {}

bool PeriodSettingsDialog::OnInitDialog() {
    auto* units = ItemAs<ui::DropDownList>(kUnitList);
    // The lists get their entries before the base call, so unit and lockTarget can be selected by
    // index.
    for (std::string_view text : kUnits) units->AddString(text);
    auto* lock = ItemAs<ui::DropDownList>(kLockList);
    for (std::string_view text : kLockTargets) lock->AddString(text);
    ItemAs<ui::Spin>(kStepCountSpin)->SetRange(kSpinMinimum, kSpinMaximum);
    // The spins suggest 1 to 100, but typed values outside that range are kept.
    ItemAs<ui::Spin>(kIntervalSpin)->SetRange(kSpinMinimum, kSpinMaximum);
    return ui::Dialog::OnInitDialog();
}

void PeriodSettingsDialog::DoDataExchange(ui::DataExchange& dx) {
    dx.Int(kStepCountEdit, stepCount);
    dx.ListIndex(kUnitList, unit);
    dx.Int(kIntervalEdit, intervalSeconds);
    // A tick needs time between ticks, and a document refuses an interval below a second:
    // one saved with it would not open again.
    dx.Range(intervalSeconds, kMinimumIntervalSeconds, std::numeric_limits<int>::max());
    dx.ListIndex(kLockList, lockTarget);
}

bool PeriodSettingsDialog::OnCommand(int id, int code, ui::WindowHandle source) {
    if (id == kRealTimeButton && code == ui::notify::kClicked) {
        // Only the controls change here: seconds, 5 and 5. The lock list keeps whatever entry is
        // showing.
        ItemAs<ui::DropDownList>(kUnitList)->SetSelection(kSecondsEntry);
        SetItemInt(kStepCountEdit, kRealTimeValue);
        SetItemInt(kIntervalEdit, kRealTimeValue);
        return true;
    }
    // Every other command, OK and Cancel among them, goes to the base dialog.
    return ui::Dialog::OnCommand(id, code, source);
}
