#include "shell/period_settings_dialog.h"

#include <array>
#include <string_view>

#include "platform/ui/data_exchange.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/spin.h"
#include "resources/handheld/resource_ids.h"
#include "shell/dialog_controls.h"

namespace {

constexpr int kUnitList = 1061;
constexpr int kLockList = 1062;
constexpr int kStepCountEdit = 1063;
constexpr int kStepCountSpin = 1064;
constexpr int kIntervalEdit = 1065;
constexpr int kIntervalSpin = 1066;
constexpr int kRealTimeButton = 1023;
constexpr int kSpinMinimum = 1, kSpinMaximum = 100;
constexpr int kRealTimeValue = 5;
constexpr int kSecondsEntry = 0;

constexpr std::array<std::string_view, 6> kUnits = {"Second(s)", "Minute(s)", "Hour(s)",
                                                     "Day(s)",    "Month(s)",  "Year(s)"};
constexpr std::array<std::string_view, 11> kLockTargets = {"Sun",    "Mercury", "Venus",   "Mars",
                                                           "Jupiter", "Saturn", "Uranus",  "Neptune",
                                                           "Pluto",  "Moon",    "Nothing"};

}  // namespace

ui::DialogTemplate PeriodSettingsTemplate() {
    using ui::ControlKind;
    const uint32_t label = ui::kStyleVisible;
    const uint32_t number = ui::kDefaultControlStyle | ui::kEditNumber;
    ui::DialogTemplate t;
    t.id = kDialogPeriodSettings;
    t.caption = "Set Update Parameters";
    t.widthDu = 160;
    t.heightDu = 162;
    t.controls = {
        DialogControl(ControlKind::Picture, ui::kStaticId, "", {0, 0, 160, 26}, label, kBitmapBanner),
        DialogControl(ControlKind::Static, ui::kStaticId, "Update by", {6, 34, 40, 8}, label),
        DialogControl(ControlKind::Edit, kStepCountEdit, "", {46, 32, 28, 12}, number),
        DialogControl(ControlKind::Spin, kStepCountSpin, "", {74, 32, 10, 12}),
        DialogControl(ControlKind::DropDownList, kUnitList, "", {90, 32, 64, 12}),
        DialogControl(ControlKind::Static, ui::kStaticId, "every", {6, 52, 40, 8}, label),
        DialogControl(ControlKind::Edit, kIntervalEdit, "", {46, 50, 28, 12}, number),
        DialogControl(ControlKind::Spin, kIntervalSpin, "", {74, 50, 10, 12}),
        DialogControl(ControlKind::Static, ui::kStaticId, "seconds.", {90, 52, 50, 8}, label),
        DialogControl(ControlKind::Static, ui::kStaticId, "Lock to", {6, 70, 40, 8}, label),
        DialogControl(ControlKind::DropDownList, kLockList, "", {46, 68, 64, 12}),
        DialogControl(ControlKind::PushButton, kRealTimeButton, "Real Time Mode", {6, 90, 72, 14}),
        DialogControl(ControlKind::Static, ui::kStaticId,
                      "Real Time Mode sets the program to update every five seconds locked to the internal clock. "
                      "It also prevents the system from powering down automatically: use caution if on battery "
                      "power.",
                      {6, 110, 148, 48}, label | ui::kStyleDisabled),
    };
    return t;
}

PeriodSettingsDialog::PeriodSettingsDialog(ui::Window* owner) : ui::Dialog(PeriodSettingsTemplate(), owner) {}

bool PeriodSettingsDialog::OnInitDialog() {
    auto* units = ItemAs<ui::DropDownList>(kUnitList);
    for (std::string_view text : kUnits) units->AddString(text);
    auto* lock = ItemAs<ui::DropDownList>(kLockList);
    for (std::string_view text : kLockTargets) lock->AddString(text);
    ItemAs<ui::Spin>(kStepCountSpin)->SetRange(kSpinMinimum, kSpinMaximum);
    ItemAs<ui::Spin>(kIntervalSpin)->SetRange(kSpinMinimum, kSpinMaximum);
    return ui::Dialog::OnInitDialog();
}

void PeriodSettingsDialog::DoDataExchange(ui::DataExchange& dx) {
    dx.Int(kStepCountEdit, stepCount);
    dx.ListIndex(kUnitList, unit);
    dx.Int(kIntervalEdit, intervalSeconds);
    dx.ListIndex(kLockList, lockTarget);
}

bool PeriodSettingsDialog::OnCommand(int id, int code, ui::WindowHandle source) {
    if (id == kRealTimeButton && code == ui::notify::kClicked) {
        ItemAs<ui::DropDownList>(kUnitList)->SetSelection(kSecondsEntry);
        SetItemInt(kStepCountEdit, kRealTimeValue);
        SetItemInt(kIntervalEdit, kRealTimeValue);
        return true;
    }
    return ui::Dialog::OnCommand(id, code, source);
}
