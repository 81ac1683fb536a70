/*
 * Builds and runs the Set Time dialog: six number fields, a daylight-saving box, and two buttons
 * that fill the fields from the device clock or from GPS. Each NumberField constant is passed to
 * layout, to spin setup and to data exchange, so one entry sets a field's control ids and range
 * everywhere. RunSetTimeDialog loads the fields from the time base's civil date and runs the
 * dialog modally. On OK it writes the fields back and sets the Julian date from them; until then
 * the buttons only change what the fields show.
 */
#include "dialogs/set_time_dialog.h"

#include <array>

#include "dialogs/dialog_template_builder.h"
#include "dialogs/gps_wait_dialog.h"
#include "dialogs/number_field.h"
#include "dialogs/typing_shell.h"
#include "resources/handheld/place_dialog_texts.h"
#include "resources/handheld/resource_ids.h"
#include "settings/settings.h"

namespace {

// Ranges are checked per field: day runs 1 to 31 for every month, and year runs 1900 to 2100.
constexpr NumberField kHours{kTimeHours, kTimeHoursSpin, 0, 23};
constexpr NumberField kMinutes{kTimeMinutes, kTimeMinutesSpin, 0, 59};
constexpr NumberField kSeconds{kTimeSeconds, kTimeSecondsSpin, 0, 59};
constexpr NumberField kDay{kTimeDay, kTimeDaySpin, 1, 31};
constexpr NumberField kMonth{kTimeMonth, kTimeMonthSpin, 1, 12};
constexpr NumberField kYear{kTimeYear, kTimeYearSpin, 1900, 2100};
constexpr std::array kTimeFields = {kHours, kMinutes, kSeconds, kDay, kMonth, kYear};

ui::DialogTemplate SetTimeTemplate() {
    DialogTemplateBuilder b(kDialogSetTime, kSetTimeCaption, 160, 161);
    b.Banner();
    b.Label(kSetTimeTimeColumns, {28, 32, 124, 8});
    // The fields stand under the words of the column headings.
    AddNumberField(b, kHours, {28, 42, 16, 12});
    AddNumberField(b, kMinutes, {57, 42, 16, 12});
    AddNumberField(b, kSeconds, {87, 42, 16, 12});
    b.Label(kSetTimeDateColumns, {28, 64, 124, 8});
    AddNumberField(b, kDay, {28, 74, 16, 12});
    AddNumberField(b, kMonth, {53, 74, 16, 12});
    // The year field is 24 units wide, not 16 like the others, so that it holds four digits.
    AddNumberField(b, kYear, {87, 74, 24, 12});
    b.CheckBox(kTimeDaylightSaving, kSetTimeDaylightSaving, {28, 96, 120, 12});
    b.PushButton(kTimeSetToCurrent, kSetTimeSetToCurrent, {30, 118, 100, 14});
    b.PushButton(kTimeFromGps, kFromGpsText, {30, 136, 100, 14});
    return b.Template();
}

}  // namespace

SetTimeDialog::SetTimeDialog(ui::Window* owner, DeviceNow deviceNow, GpsNow gpsNow)
    : ui::Dialog(SetTimeTemplate(), owner), deviceNow_(std::move(deviceNow)), gpsNow_(std::move(gpsNow)) {}

bool SetTimeDialog::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    ShowTaskbarAndInputPanel(*this);
    // Each spin takes the minimum and maximum of its own NumberField in kTimeFields.
    SetSpinRanges(*this, kTimeFields);
    return true;
}

void SetTimeDialog::DoDataExchange(ui::DataExchange& dx) {
    ExchangeNumber(dx, kHours, hours);
    ExchangeNumber(dx, kMinutes, minutes);
    ExchangeNumber(dx, kSeconds, seconds);
    ExchangeNumber(dx, kDay, day);
    ExchangeNumber(dx, kMonth, month);
    ExchangeNumber(dx, kYear, year);
    dx.Check(kTimeDaylightSaving, daylightSaving);
}

bool SetTimeDialog::OnCommand(int id, int code, ui::WindowHandle source) {
    if (id == kTimeSetToCurrent && code == ui::notify::kClicked) {
        SetToCurrentTime();
        return true;
    }
    if (id == kTimeFromGps && code == ui::notify::kClicked) {
        // Typed values are read into the members first, so the fields keep what the user typed
        // when gpsNow_ is missing or gives no reading.
        UpdateData(true);
        if (gpsNow_) {
            if (const std::optional<platform::ClockReading> reading = gpsNow_(this)) ShowReading(*reading);
        }
        return true;
    }
    return ui::Dialog::OnCommand(id, code, source);
}

void SetTimeDialog::SetToCurrentTime() {
    UpdateData(true);  // a field out of range shows its message; the clock replaces it anyway
    ShowReading(deviceNow_());
}

// Copies the six date and time parts into the members and pushes them to the controls; the
// daylight-saving box keeps its state.
void SetTimeDialog::ShowReading(const platform::ClockReading& now) {
    hours = now.hour;
    minutes = now.minute;
    seconds = now.second;
    day = now.day;
    month = now.month;
    year = now.year;
    UpdateData(false);
}

bool RunSetTimeDialog(ui::Window* owner, Settings& settings, TimeBase& time, CivilDateTime& civil,
                      SetTimeDialog::DeviceNow deviceNow, SetTimeDialog::GpsNow gpsNow) {
    CalendarFromJulian(time, civil, ObserverFromSettings(settings));
    SetTimeDialog dialog(owner, std::move(deviceNow), std::move(gpsNow));
    dialog.hours = civil.hour;
    dialog.minutes = civil.minute;
    dialog.seconds = civil.second;
    dialog.day = civil.day;
    dialog.month = civil.month;
    dialog.year = civil.year;
    // Any nonzero setting shows as checked; the box exchanges only 0 or 1.
    dialog.daylightSaving = settings.daylightSaving != 0 ? 1 : 0;
    // Cancel returns here, before any civil field or setting is written.
    if (dialog.DoModal() != ui::kIdOk) return false;
    // The NumberField ranges top out at 2100, well inside int16_t, so the narrowing keeps the
    // value.
    civil.hour = static_cast<int16_t>(dialog.hours);
    civil.minute = static_cast<int16_t>(dialog.minutes);
    civil.second = static_cast<int16_t>(dialog.seconds);
    civil.day = static_cast<int16_t>(dialog.day);
    civil.month = static_cast<int16_t>(dialog.month);
    civil.year = static_cast<int16_t>(dialog.year);
    // The switch is stored before the observer is rebuilt two lines down, so the conversion from
    // the civil fields uses the daylight-saving choice just made.
    settings.daylightSaving = dialog.daylightSaving != 0 ? 1 : 0;
    InvalidateCache(time);
    SetFromCivilFields(time, civil, ObserverFromSettings(settings));
    return true;
}
