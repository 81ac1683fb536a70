#pragma once
// What the Ephemeris dialog shows, made from the rise and set results.
#include <array>
#include <string>

#include "engine/body_state.h"
#include "engine/civil_date_time.h"
#include "engine/observer.h"
#include "engine/rise_set.h"

// "Jan" ... "Dec"; "---" for any other month value.
std::string MonthAbbreviation(int month);

// "Ephemeris for %2d %s %d" of the civil date.
std::string EphemerisTitle(const CivilDateTime& civil);

// A rise and set (universal time, hours) as local clock times "06:40\t\t18:05" on the
// observer's clock, zone and daylight saving included; the two flags get their texts.
std::string BodyRowText(const RiseSetTimes& times, const Observer& observer);
// The same for the centre of the view, with its own texts for the two flags.
std::string CentreRowText(const RiseSetTimes& times, const Observer& observer);

struct EphemerisTexts {
    std::string title;
    std::array<std::string, kBodyCount> bodyRows;  // by BodyId
    std::string moonPhase;
    std::string centreRow;
};

EphemerisTexts MakeEphemerisTexts(const CivilDateTime& civil, const Observer& observer, const BodyTable& bodies,
                                  const CentrePoint& centre);
