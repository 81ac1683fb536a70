#include "engine/ephemeris_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/civil_clock_reading.h"
#include "engine/apparent_place.h"
#include "engine/compute_all.h"
#include "engine/coordinates.h"
#include "engine/json_number.h"
#include "engine/lunar_phase_name.h"
#include "engine/numeric.h"
#include "engine/rise_set.h"

namespace {

constexpr int kMinutesPerHour = 60;

// The report is built as text and written in one piece: a stream's insertions,
// each with its sentry and locale, cost more than the astronomy of a table.
using Text = std::string;

// A whole number as printf's "%0<width>lld" writes it: the sign, then zeros up to the width.
void AppendPadded(Text& out, long long value, int width) {
    // Most are two-digit fields of a date or a clock.
    if (width == 2 && value >= 0 && value < 100) {
        const char pair[2] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
        out.append(pair, 2);
        return;
    }
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value < 0 ? -value : value);
    const int length = static_cast<int>(written.ptr - digits) + (value < 0 ? 1 : 0);
    if (value < 0) out += '-';
    if (length < width) out.append(static_cast<std::size_t>(width - length), '0');
    out.append(digits, static_cast<std::size_t>(written.ptr - digits));
}

void AppendQuoted(Text& out, std::string_view text) {
    out += '"';
    out += text;
    out += '"';
}

// ,"name":  (the opening of a field after the first), put together as the program is
// built: the report has many fields, and each is one append.
class FieldName {
public:
    consteval FieldName(const char* name) {
        std::size_t at = 0;
        text_[at++] = ',';
        text_[at++] = '"';
        while (*name != '\0') text_[at++] = *name++;
        text_[at++] = '"';
        text_[at++] = ':';
        size_ = at;
    }
    std::string_view View() const { return {text_, size_}; }

private:
    static constexpr std::size_t kLongestName = 24;
    char text_[kLongestName + 4]{};
    std::size_t size_ = 0;
};

void AppendFieldName(Text& out, const FieldName& name) { out += name.View(); }

void WriteField(Text& out, const FieldName& name, std::string_view json) {
    AppendFieldName(out, name);
    out += json;
}

void WriteField(Text& out, const FieldName& name, double value) {
    AppendFieldName(out, name);
    AppendJsonNumber(out, value);
}

std::string_view JsonBoolean(bool value) { return value ? "true" : "false"; }

// "YYYY-MM-DDTHH:MM:SS".
void AppendDateTime(Text& out, const CivilDateTime& civil) {
    AppendPadded(out, civil.year, 4);
    out += '-';
    AppendPadded(out, civil.month, 2);
    out += '-';
    AppendPadded(out, civil.day, 2);
    out += 'T';
    AppendPadded(out, civil.hour, 2);
    out += ':';
    AppendPadded(out, civil.minute, 2);
    out += ':';
    AppendPadded(out, civil.second, 2);
}

// "+HH:MM" or "-HH:MM" for an offset from universal time in minutes.
void AppendOffset(Text& out, int offsetMinutes) {
    const int magnitude = std::abs(offsetMinutes);
    out += offsetMinutes < 0 ? '-' : '+';
    AppendPadded(out, magnitude / kMinutesPerHour, 2);
    out += ':';
    AppendPadded(out, magnitude % kMinutesPerHour, 2);
}

int ZoneOffsetMinutes(const Observer& observer) {
    return observer.zoneOffsetMinutes + observer.daylightSaving * kMinutesPerHour;
}

// The civil date and time of the universal instant of a local Julian date.
CivilDateTime UniversalCivil(double localJulianDate, const Observer& observer) {
    TimeBase universal;
    universal.localJulianDate = localJulianDate - ZoneOffsetMinutes(observer) / (24.0 * kMinutesPerHour);
    CivilDateTime civil;
    CalendarFromJulian(universal, civil, Observer{});
    return civil;
}

void WriteInstant(Text& out, const TimeBase& time, const CivilDateTime& civil, const Observer& observer) {
    out += "{\"instant\":{\"local\":\"";
    AppendDateTime(out, civil);
    AppendOffset(out, ZoneOffsetMinutes(observer));
    out += "\",\"universal\":\"";
    AppendDateTime(out, UniversalCivil(time.localJulianDate, observer));
    out += "Z\",\"zoneOffsetMinutes\":";
    AppendPadded(out, observer.zoneOffsetMinutes, 0);
    out += ",\"daylightSaving\":";
    out += JsonBoolean(observer.daylightSaving != 0);
    out += "},\"place\":{\"latitude\":";
    AppendJsonNumber(out, observer.latitude);
    out += ",\"longitude\":";
    AppendJsonNumber(out, observer.longitude);
    out += "}}\n";
}

// A time of day in hours as "HH:MM:SS" in quotes, rounded to the nearest second and
// brought into the day.
void AppendClock(Text& out, double hours) {
    long long seconds = std::llround(hours * kSecondsPerHour) % kSecondsPerDay;
    if (seconds < 0) seconds += kSecondsPerDay;
    // Put together first and appended in one piece: a table has four clock times a line.
    auto digit = [](long long value) { return static_cast<char>('0' + value); };
    const long long hour = seconds / kSecondsPerHour, minute = seconds % kSecondsPerHour / kMinutesPerHour,
                    second = seconds % kMinutesPerHour;
    const char text[] = {'"', digit(hour / 10),   digit(hour % 10),   ':', digit(minute / 10), digit(minute % 10),
                         ':', digit(second / 10), digit(second % 10), '"'};
    out.append(text, sizeof text);
}

std::string_view RiseSetState(const RiseSetTimes& times) {
    if (times.riseTime == kNeverSets) return "always above";
    if (times.riseTime == kNeverRises) return "never above";
    return "rises and sets";
}

void WriteRiseSetFields(Text& out, const RiseSetTimes& times, const Observer& observer) {
    AppendFieldName(out, "state");
    AppendQuoted(out, RiseSetState(times));
    const bool happens = !IsRiseSetFlag(times.riseTime);
    const double zoneHours = ZoneOffsetMinutes(observer) / static_cast<double>(kMinutesPerHour);
    auto clock = [&](const FieldName& name, double universalHours, double offsetHours) {
        AppendFieldName(out, name);
        if (happens)
            AppendClock(out, universalHours + offsetHours);
        else
            out += "null";
    };
    clock("rise", times.riseTime, zoneHours);
    clock("set", times.setTime, zoneHours);
    clock("riseUniversal", times.riseTime, 0.0);
    clock("setUniversal", times.setTime, 0.0);
    auto azimuth = [&](const FieldName& name, double degrees) {
        if (happens)
            WriteField(out, name, degrees);
        else
            WriteField(out, name, "null");
    };
    azimuth("riseAz", times.riseAzimuth);
    azimuth("setAz", times.setAzimuth);
}

void WriteRiseSet(Text& out, std::string_view name, const RiseSetTimes& times, const Observer& observer) {
    out += "{\"riseset\":";
    AppendQuoted(out, name);
    WriteRiseSetFields(out, times, observer);
}

// A JSON string of any UTF-8 text: quotes, backslashes and control characters escaped.
void AppendJsonText(Text& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHexDigits[] = "0123456789abcdef";
            out += "\\u00";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Rising and setting of a fixed place on the local date, as the view centre's are worked out.
RiseSetTimes FixedPlaceRiseSet(const TimeBase& time, const CivilDateTime& civil, const Observer& observer,
                               const BodyTable& bodies, const EquatorialHours& place) {
    TimeBase scratchTime = time;
    CivilDateTime scratchCivil = civil;
    BodyTable scratchBodies = bodies;
    CentrePoint point;
    point.rightAscension = place.rightAscension;
    point.declination = place.declination;
    RiseSetPlanetsAndCentre(scratchTime, scratchCivil, observer, scratchBodies, point);
    return point.riseSet;
}

void WriteObject(Text& out, const RequestedObject& requested, const TimeBase& time, const CivilDateTime& civil,
                 const Observer& observer, const BodyTable& bodies) {
    const SkyObject& object = requested.object;
    const EquatorialHours place = SkyObjectApparentPlace(object, time, bodies);
    // A body stands where its own line puts it.
    const bool body = object.kind == SkyObjectKind::body;
    const Horizontal where = body ? Horizontal{bodies[object.index].azimuth, bodies[object.index].altitude}
                                  : HorizontalOfApparentPlace(time, place);
    const std::optional<double> magnitude = SkyObjectMagnitude(object, bodies);
    out += "{\"object\":";
    AppendJsonText(out, requested.name);
    AppendFieldName(out, "title");
    AppendJsonText(out, SkyObjectTitle(object));
    WriteField(out, "ra", place.rightAscension);
    WriteField(out, "dec", place.declination);
    WriteField(out, "alt", ToDegrees(where.altitude));
    WriteField(out, "az", ToDegrees(where.azimuth));
    if (magnitude)
        WriteField(out, "magnitude", *magnitude);
    else
        WriteField(out, "magnitude", "null");
    WriteRiseSetFields(out,
                       body ? bodies[object.index].riseSet
                                                          : FixedPlaceRiseSet(time, civil, observer, bodies, place),
                       observer);
    out += "}\n";
}

void WriteBody(Text& out, BodyId id, const BodyState& body) {
    out += "{\"body\":";
    AppendQuoted(out, BodyName(id));
    WriteField(out, "ra", body.rightAscension);
    WriteField(out, "dec", body.declination);
    WriteField(out, "alt", ToDegrees(body.altitude));
    WriteField(out, "az", ToDegrees(body.azimuth));
    WriteField(out, "magnitude", body.magnitude);
    // The Moon's record keeps the fraction negative while it waxes.
    WriteField(out, "fraction", std::abs(body.illuminatedFraction));
    if (id == BodyId::Moon) WriteField(out, "waxing", JsonBoolean(body.illuminatedFraction < 0.0f));
    WriteField(out, "diameter", body.apparentDiameter);
    WriteField(out, "distance", body.distance);
    WriteField(out, "helioLongitude", body.helioLongitude);
    out += "}\n";
}

// The report of one instant appended to `out`. `sunAndMoonDay` keeps the Sun's and
// the Moon's rising and setting from one instant to the next of the same date.
void AppendEphemerisReport(Text& out, const CivilDateTime& clockReading, const Observer& observer,
                           SkyDirection viewCentre, std::span<const RequestedObject> objects,
                           SunMoonRiseSetOfDate& sunAndMoonDay) {
    TimeBase time;
    CivilDateTime civil;
    BodyTable bodies;
    SetFromDeviceClock(time, civil, clockReading, observer);
    ComputeAll(time, civil, observer, bodies);

    WriteInstant(out, time, civil, observer);
    for (int index = 0; index < kBodyCount; ++index) WriteBody(out, static_cast<BodyId>(index), bodies[index]);

    // The view centre's equatorial place at this instant, as the Ephemeris command takes it.
    CentrePoint centre;
    const EquatorialHours centrePlace = HorizontalToEquatorial(time, ToRadians(viewCentre.azimuthDegrees),
                                                               ToRadians(viewCentre.altitudeDegrees));
    centre.rightAscension = centrePlace.rightAscension;
    centre.declination = centrePlace.declination;
    // The rising and setting searches move the Sun's and the Moon's records to their last
    // trial time; what follows them describes the instant, with the rising and setting found.
    BodyTable atInstant = bodies;
    ComputeEphemeris(time, civil, observer, bodies, centre, sunAndMoonDay);
    for (int index = 0; index < kBodyCount; ++index) atInstant[index].riseSet = bodies[index].riseSet;
    for (int index = 0; index < kBodyCount; ++index) {
        WriteRiseSet(out, BodyName(static_cast<BodyId>(index)), bodies[index].riseSet, observer);
        out += "}\n";
    }
    WriteRiseSet(out, "view centre", centre.riseSet, observer);
    WriteField(out, "alt", viewCentre.altitudeDegrees);
    WriteField(out, "az", viewCentre.azimuthDegrees);
    WriteField(out, "ra", centre.rightAscension);
    WriteField(out, "dec", centre.declination);
    out += "}\n";

    out += "{\"moonPhase\":";
    AppendQuoted(out, PhaseName(atInstant[BodyId::Moon].illuminatedFraction));
    WriteField(out, "localSiderealTime", time.localSiderealTime);
    WriteField(out, "localJulianDate", time.localJulianDate);
    out += "}\n";

    for (const RequestedObject& requested : objects) WriteObject(out, requested, time, civil, observer, atInstant);
}

// The instants of a table one thread reports together: about a day of them, so that the
// Sun's and the Moon's rising and setting, worked out once a date, are seldom worked out
// again for the rest of a date; at least a few, so that handing the batches on costs little.
constexpr long long kFewestInstantsPerBatch = 8;
constexpr long long kMostInstantsPerBatch = 64;

long long InstantsPerBatch(long long stepSeconds) {
    return std::clamp(kSecondsPerDay / stepSeconds, kFewestInstantsPerBatch, kMostInstantsPerBatch);
}

}  // namespace

void WriteEphemerisReport(std::ostream& out, const CivilDateTime& clockReading, const Observer& observer,
                          SkyDirection viewCentre, std::span<const RequestedObject> objects) {
    Text text;
    SunMoonRiseSetOfDate sunAndMoonDay;
    AppendEphemerisReport(text, clockReading, observer, viewCentre, objects, sunAndMoonDay);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void WriteEphemerisTable(std::ostream& out, const EphemerisRange& range, const Observer& observer,
                         SkyDirection viewCentre, std::span<const RequestedObject> objects, unsigned threads) {
    const long long first = platform::ToLocalMilliseconds(range.from);
    const long long last = platform::ToLocalMilliseconds(range.to);
    const long long stepMilliseconds = range.stepSeconds * 1000;
    const long long instants = last < first ? 0 : (last - first) / stepMilliseconds + 1;
    const long long perBatch = InstantsPerBatch(range.stepSeconds);
    platform::MakeBatchesInOrder(
        (instants + perBatch - 1) / perBatch,
        [&](long long batch, Text& text) {
            SunMoonRiseSetOfDate sunAndMoonDay;
            const long long end = std::min(instants, (batch + 1) * perBatch);
            for (long long instant = batch * perBatch; instant < end; ++instant)
                AppendEphemerisReport(
                    text, CivilFromClockReading(platform::FromLocalMilliseconds(first + instant * stepMilliseconds)),
                    observer, viewCentre, objects, sunAndMoonDay);
        },
        [&](const Text& text) { out.write(text.data(), static_cast<std::streamsize>(text.size())); }, threads);
}
