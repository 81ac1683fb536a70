#pragma once
// "From GPS": the fix read from gpsd in the background while a small dialog says "Waiting
// for a GPS fix..." with Cancel. Used by Set Location (the place) and Set Time and Date (the
// time).
#include <optional>

#include "field/gps_fix.h"

struct LocationFields;
struct Settings;
namespace ui {
class Window;
}

// The "From GPS" buttons of Set Location and Set Time and Date.
inline constexpr int kLocationFromGps = 3103;
inline constexpr int kTimeFromGps = 3104;
inline constexpr const char* kFromGpsText = "From GPS";
inline constexpr const char* kWaitingForGpsFixText = "Waiting for a GPS fix...";
// How long the dialog waits for a fix before it says there is none.
inline constexpr int kGpsDialogWaitMs = 60'000;

// Waits for a fix over `owner` (wantTime: the fix must carry its time). The fix, or nothing
// when cancelled or when there is none (then a message has said why).
std::optional<field::GpsFix> WaitForGpsFix(ui::Window* owner, const field::GpsAddress& address, bool wantTime);

// The fix's place into the fields (degrees, minutes and rounded seconds) and the
// hemisphere markers; the zone stays as it is.
void ApplyGpsPlace(const field::GpsFix& fix, LocationFields& fields, Settings& settings);
