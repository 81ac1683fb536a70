#pragma once
#include <optional>
#include <vector>

#include "platform/system/device_clock.h"
#include "platform/system/device_paths.h"
#include "platform/system/idle_timer.h"
#include "platform/system/random.h"
#include "platform/system/running_instance.h"
#include "platform/system/stand_ins.h"
#include "settings/settings_assignment.h"
#include "shell/command_line.h"
#include "field/gps_fix.h"

struct Settings;
class ScopeControl;

// What the command line asks of the first initial update, after the document: the
// --set assignments, then the --centre and --field-scale requests.
struct StartupRequests {
    std::vector<SettingAssignment> assignments;
    std::optional<CentreRequest> centre;
    std::optional<double> fieldScale;
};

// What the application's frame, document and view share for the whole run: the
// settings variables, the emulated device with its clock, idle timer and programs, the
// random numbers, and what the command line asked for.
struct AppContext {
    Settings& settings;
    platform::MachineRoot device;
    platform::DeviceClock clock;
    platform::Random random;
    platform::StandInTable standIns;
    platform::IdleTimer idleTimer;
    bool headless = false;
    // This program's announcement on the device, through which another start asks it to
    // come to the front; nothing when the device root could not take it.
    platform::RunningInstance* instance = nullptr;
    StartupRequests startup;
    // The telescope mount of this run (connected or not); nothing in programs without one.
    ScopeControl* scope = nullptr;
    // Where gpsd answers, for the dialogs' "From GPS".
    field::GpsAddress gps;
};
