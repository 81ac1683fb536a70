#pragma once
#include <string>
#include <string_view>

#include "engine/civil_date_time.h"
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;
struct SkyViewState;

// "Jan" to "Dec", "---" for a month outside 1-12.
std::string_view MonthAbbreviation(int month);

// A decimal value (degrees or hours) rounded to the nearest minute: sign, whole
// part and minutes. With wholeWrap above 0 the whole part is taken modulo it
// (360 for an azimuth, 24 for a right ascension).
struct SignedMinutes {
    bool negative = false;
    int whole = 0;
    int minutes = 0;
};
SignedMinutes RoundToMinutes(double value, int wholeWrap);

// The three text lines: time (with a '*' in real-time mode), azimuth and
// altitude, right ascension and declination of the centre.
std::string TimeLineText(const CivilDateTime& civil, bool realTimeMode);
std::string PositionLineText(const SkyViewState& state);
std::string EquatorLineText(const SkyViewState& state);
std::string MagnificationText(double fieldScale);

// The "Below horizon." notice and the text lines, last in every frame.
void DrawOverlayText(SkyView& view, const Settings& settings, gfx::Handle dc);
