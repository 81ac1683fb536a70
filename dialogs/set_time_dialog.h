#pragma once
#include <functional>
#include <optional>

#include "engine/civil_date_time.h"
#include "engine/time_base.h"
#include "platform/system/clock_reading.h"
#include "platform/ui/dialog.h"

struct Settings;

// "Set Time and Date": the civil date and time shown by the view and the
// daylight-saving switch; "Set to current time" fills in the device clock.
class SetTimeDialog : public ui::Dialog {
public:
    using DeviceNow = std::function<platform::ClockReading()>;
    // "From GPS": the device clock set from a GPS fix, and its reading; nothing when there
    // was no fix (the source has told the user why) or no GPS is offered.
    using GpsNow = std::function<std::optional<platform::ClockReading>(ui::Window* owner)>;
    SetTimeDialog(ui::Window* owner, DeviceNow deviceNow, GpsNow gpsNow = nullptr);

    int hours = 9;
    int minutes = 9;
    int seconds = 9;
    int day = 9;
    int month = 9;
    int year = 1999;
    int daylightSaving = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;

private:
    void SetToCurrentTime();
    DeviceNow deviceNow_;
    GpsNow gpsNow_;
    void ShowReading(const platform::ClockReading& reading);
};

// Runs the dialog over `owner`, showing the moment the view shows now (the civil
// fields rebuilt from the local Julian date, steps included). On OK the civil
// fields and `daylightSaving` are stored, the cache invalidated and the local
// Julian date set from the fields; the caller then recomputes and presents the
// view. Cancel changes nothing the caller sees.
bool RunSetTimeDialog(ui::Window* owner, Settings& settings, TimeBase& time, CivilDateTime& civil,
                      SetTimeDialog::DeviceNow deviceNow, SetTimeDialog::GpsNow gpsNow = nullptr);
