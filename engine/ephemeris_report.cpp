#include "engine/ephemeris_report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/civil_clock_reading.h"
#include "engine/apparent_place.h"
#include "engine/compute_all.h"
#include "engine/coordinates.h"
#include "engine/lunar_phase_name.h"
#include "engine/numeric.h"
#include "engine/rise_set.h"

namespace {

constexpr int kMinutesPerHour = 60;

// A JSON number with fifteen significant digits (a Julian date keeps its
// fraction of a second); null for a non-finite value.
std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    // As printf's "%.15g" writes it, without the locale and format parsing.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, written.ptr);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void WriteField(std::ostream& out, std::string_view name, std::string_view json) {
    out << ",\"" << name << "\":" << json;
}

void WriteField(std::ostream& out, std::string_view name, double value) { WriteField(out, name, Number(value)); }

// "YYYY-MM-DDTHH:MM:SS".
std::string DateTimeText(const CivilDateTime& civil) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", civil.year, civil.month, civil.day, civil.hour,
                  civil.minute, civil.second);
    return text;
}

// "+HH:MM" or "-HH:MM" for an offset from universal time in minutes.
std::string OffsetText(int offsetMinutes) {
    char text[16];
    const int magnitude = std::abs(offsetMinutes);
    std::snprintf(text, sizeof text, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / kMinutesPerHour,
                  magnitude % kMinutesPerHour);
    return text;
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

void WriteInstant(std::ostream& out, const TimeBase& time, const CivilDateTime& civil, const Observer& observer) {
    const int offset = ZoneOffsetMinutes(observer);
    out << "{\"instant\":{\"local\":" << Quoted(DateTimeText(civil) + OffsetText(offset))
        << ",\"universal\":" << Quoted(DateTimeText(UniversalCivil(time.localJulianDate, observer)) + "Z")
        << ",\"zoneOffsetMinutes\":" << observer.zoneOffsetMinutes
        << ",\"daylightSaving\":" << (observer.daylightSaving ? "true" : "false") << "}";
    out << ",\"place\":{\"latitude\":" << Number(observer.latitude) << ",\"longitude\":" << Number(observer.longitude)
        << "}}\n";
}

// A time of day in hours as "HH:MM:SS", rounded to the nearest second and
// brought into the day.
std::string ClockText(double hours) {
    long long seconds = std::llround(hours * kSecondsPerHour) % kSecondsPerDay;
    if (seconds < 0) seconds += kSecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / kSecondsPerHour,
                  seconds % kSecondsPerHour / kMinutesPerHour, seconds % kMinutesPerHour);
    return text;
}

std::string_view RiseSetState(const RiseSetTimes& times) {
    if (times.riseTime == kNeverSets) return "always above";
    if (times.riseTime == kNeverRises) return "never above";
    return "rises and sets";
}

void WriteRiseSetFields(std::ostream& out, const RiseSetTimes& times, const Observer& observer) {
    WriteField(out, "state", Quoted(RiseSetState(times)));
    const bool happens = !IsRiseSetFlag(times.riseTime);
    const double zoneHours = ZoneOffsetMinutes(observer) / static_cast<double>(kMinutesPerHour);
    auto clock = [&](double universalHours, double offsetHours) {
        return happens ? Quoted(ClockText(universalHours + offsetHours)) : std::string("null");
    };
    WriteField(out, "rise", clock(times.riseTime, zoneHours));
    WriteField(out, "set", clock(times.setTime, zoneHours));
    WriteField(out, "riseUniversal", clock(times.riseTime, 0.0));
    WriteField(out, "setUniversal", clock(times.setTime, 0.0));
    WriteField(out, "riseAz", happens ? Number(times.riseAzimuth) : "null");
    WriteField(out, "setAz", happens ? Number(times.setAzimuth) : "null");
}

void WriteRiseSet(std::ostream& out, std::string_view name, const RiseSetTimes& times, const Observer& observer) {
    out << "{\"riseset\":" << Quoted(name);
    WriteRiseSetFields(out, times, observer);
}

// A JSON string of any UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonText(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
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

void WriteObject(std::ostream& out, const RequestedObject& requested, const TimeBase& time, const CivilDateTime& civil,
                 const Observer& observer, const BodyTable& bodies) {
    const SkyObject& object = requested.object;
    const EquatorialHours place = SkyObjectApparentPlace(object, time, bodies);
    // A body stands where its own line puts it.
    const bool body = object.kind == SkyObjectKind::body;
    const Horizontal where = body ? Horizontal{bodies[object.index].azimuth, bodies[object.index].altitude}
                                  : HorizontalOfApparentPlace(time, place);
    const std::optional<double> magnitude = SkyObjectMagnitude(object, bodies);
    out << "{\"object\":" << JsonText(requested.name);
    WriteField(out, "title", JsonText(SkyObjectTitle(object)));
    WriteField(out, "ra", place.rightAscension);
    WriteField(out, "dec", place.declination);
    WriteField(out, "alt", ToDegrees(where.altitude));
    WriteField(out, "az", ToDegrees(where.azimuth));
    WriteField(out, "magnitude", magnitude ? Number(*magnitude) : "null");
    WriteRiseSetFields(out,
                       body ? bodies[object.index].riseSet
                                                          : FixedPlaceRiseSet(time, civil, observer, bodies, place),
                       observer);
    out << "}\n";
}

void WriteBody(std::ostream& out, BodyId id, const BodyState& body) {
    out << "{\"body\":" << Quoted(BodyName(id));
    WriteField(out, "ra", body.rightAscension);
    WriteField(out, "dec", body.declination);
    WriteField(out, "alt", ToDegrees(body.altitude));
    WriteField(out, "az", ToDegrees(body.azimuth));
    WriteField(out, "magnitude", body.magnitude);
    // The Moon's record keeps the fraction negative while it waxes.
    WriteField(out, "fraction", std::abs(body.illuminatedFraction));
    if (id == BodyId::Moon) WriteField(out, "waxing", body.illuminatedFraction < 0.0f ? "true" : "false");
    WriteField(out, "diameter", body.apparentDiameter);
    WriteField(out, "distance", body.distance);
    WriteField(out, "helioLongitude", body.helioLongitude);
    out << "}\n";
}

}  // namespace

void WriteEphemerisReport(std::ostream& out, const CivilDateTime& clockReading, const Observer& observer,
                          SkyDirection viewCentre, std::span<const RequestedObject> objects) {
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
    ComputeEphemeris(time, civil, observer, bodies, centre);
    for (int index = 0; index < kBodyCount; ++index) {
        WriteRiseSet(out, BodyName(static_cast<BodyId>(index)), bodies[index].riseSet, observer);
        out << "}\n";
    }
    WriteRiseSet(out, "view centre", centre.riseSet, observer);
    WriteField(out, "alt", viewCentre.altitudeDegrees);
    WriteField(out, "az", viewCentre.azimuthDegrees);
    WriteField(out, "ra", centre.rightAscension);
    WriteField(out, "dec", centre.declination);
    out << "}\n";

    out << "{\"moonPhase\":" << Quoted(PhaseName(bodies[BodyId::Moon].illuminatedFraction));
    WriteField(out, "localSiderealTime", time.localSiderealTime);
    WriteField(out, "localJulianDate", time.localJulianDate);
    out << "}\n";

    for (const RequestedObject& requested : objects) WriteObject(out, requested, time, civil, observer, bodies);
}

void WriteEphemerisTable(std::ostream& out, const EphemerisRange& range, const Observer& observer,
                         SkyDirection viewCentre, std::span<const RequestedObject> objects) {
    const long long last = platform::ToLocalMilliseconds(range.to);
    const long long stepMilliseconds = range.stepSeconds * 1000;
    for (long long at = platform::ToLocalMilliseconds(range.from); at <= last; at += stepMilliseconds)
        WriteEphemerisReport(out, CivilFromClockReading(platform::FromLocalMilliseconds(at)), observer, viewCentre,
                             objects);
}
