/*
 * Turns rise and set results into the strings of the Ephemeris dialog: a dated title, one row per
 * body, the Moon's phase name and a row for the view centre. Each row either gives one of two
 * texts the caller passes for the special cases, or formats the rise and set, held in universal
 * hours, as local clock times through AppendLocalTime.
 */
#include "dialogs/ephemeris_texts.h"

#include <cstdio>
#include <iterator>

#include "engine/lunar_phase_name.h"
#include "engine/numeric.h"
#include "resources/handheld/side_view_texts.h"

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

// Hours and minutes on the local clock of a universal time. The time is split into
// whole hours and minutes first (seconds dropped), then the zone's whole minutes
// are added, so a zone such as +5:30 keeps its half hour.
void AppendLocalTime(std::string& text, const char* format, double universalHours, const Observer& observer) {
    const Sexagesimal parts = SplitSexagesimal(universalHours);
    const int zoneMinutes = observer.zoneOffsetMinutes + kMinutesPerHour * observer.daylightSaving;
    // Example: a rise at 23.75 hours with a zone of +330 minutes gives 23 × 60 + 45 + 330 = 1755,
    // and 1755 % 1440 = 315, shown as 05:15.
    int minutes = (parts.whole * kMinutesPerHour + parts.minutes + zoneMinutes) % kMinutesPerDay;
    // The remainder keeps the sum's sign, so a western zone can give e.g. -30, folded here to
    // 1410, shown as 23:30.
    if (minutes < 0) minutes += kMinutesPerDay;
    char buffer[32];
    // The format takes hours, then minutes; snprintf truncates anything past the 32-byte buffer.
    std::snprintf(buffer, sizeof buffer, format, minutes / kMinutesPerHour, minutes % kMinutesPerHour);
    text += buffer;
}

std::string RowText(const RiseSetTimes& times, const Observer& observer, const char* neverSets,
                    const char* neverRises) {
    // Only riseTime carries the two flags; setTime is not looked at for them.
    if (times.riseTime == kNeverSets) return neverSets;
    if (times.riseTime == kNeverRises) return neverRises;
    std::string text;
    AppendLocalTime(text, kFormatRiseTime, times.riseTime, observer);
    AppendLocalTime(text, kFormatSetTime, times.setTime, observer);
    return text;
}

}  // namespace

std::string MonthAbbreviation(int month) {
    // Month 0, 13 or a negative value gets kTextNoMonth instead of indexing past the table.
    if (month < 1 || month > static_cast<int>(std::size(kMonthAbbreviations))) return kTextNoMonth;
    return kMonthAbbreviations[month - 1];
}

std::string EphemerisTitle(const CivilDateTime& civil) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, kFormatEphemerisTitle, civil.day, MonthAbbreviation(civil.month).c_str(),
                  civil.year);
    return buffer;
}

std::string BodyRowText(const RiseSetTimes& times, const Observer& observer) {
    return RowText(times, observer, kTextAlwaysAbove, kTextNeverAbove);
}

std::string CentreRowText(const RiseSetTimes& times, const Observer& observer) {
    return RowText(times, observer, kTextCentreNeverSets, kTextCentreNeverRises);
}

EphemerisTexts MakeEphemerisTexts(const CivilDateTime& civil, const Observer& observer, const BodyTable& bodies,
                                  const CentrePoint& centre) {
    EphemerisTexts texts;
    texts.title = EphemerisTitle(civil);
    // Filled by body number, which is the BodyId index EphemerisTexts::bodyRows uses.
    for (int body = 0; body < kBodyCount; ++body) texts.bodyRows[body] = BodyRowText(bodies[body].riseSet, observer);
    // The phase name is chosen from the Moon's illuminated fraction alone.
    texts.moonPhase = std::string(PhaseName(bodies[BodyId::Moon].illuminatedFraction));
    texts.centreRow = CentreRowText(centre.riseSet, observer);
    return texts;
}
