#include "engine/ephemeris_report.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/compute_all.h"
#include "engine/lunar_phase_name.h"
#include "engine/numeric.h"
#include "engine/rise_set.h"

namespace {

// A JSON number with fifteen significant digits (a Julian date keeps its
// fraction of a second); null for a non-finite value.
std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

void WriteField(std::ostream& out, std::string_view name, double value) {
    out << ",\"" << name << "\":" << Number(value);
}

void WriteRiseSet(std::ostream& out, std::string_view name, const RiseSetTimes& times) {
    out << "{\"riseset\":\"" << name << "\"";
    WriteField(out, "rise", times.riseTime);
    WriteField(out, "set", times.setTime);
    WriteField(out, "riseAz", times.riseAzimuth);
    WriteField(out, "setAz", times.setAzimuth);
    out << "}\n";
}

}  // namespace

void WriteEphemerisReport(std::ostream& out, const CivilDateTime& clockReading, const Observer& observer) {
    TimeBase time;
    CivilDateTime civil;
    BodyTable bodies;
    SetFromDeviceClock(time, civil, clockReading, observer);
    ComputeAll(time, civil, observer, bodies);

    for (int index = 0; index < kBodyCount; ++index) {
        const BodyState& body = bodies[index];
        out << "{\"body\":\"" << BodyName(static_cast<BodyId>(index)) << "\"";
        WriteField(out, "ra", body.rightAscension);
        WriteField(out, "dec", body.declination);
        WriteField(out, "alt", ToDegrees(body.altitude));
        WriteField(out, "az", ToDegrees(body.azimuth));
        WriteField(out, "magnitude", body.magnitude);
        WriteField(out, "fraction", body.illuminatedFraction);
        WriteField(out, "diameter", body.apparentDiameter);
        WriteField(out, "distance", body.distance);
        WriteField(out, "helioLongitude", body.helioLongitude);
        out << "}\n";
    }

    CentrePoint centre;
    ComputeEphemeris(time, civil, observer, bodies, centre);
    for (int index = 0; index < kBodyCount; ++index)
        WriteRiseSet(out, BodyName(static_cast<BodyId>(index)), bodies[index].riseSet);
    WriteRiseSet(out, "User", centre.riseSet);

    out << "{\"moonPhase\":\"" << PhaseName(bodies[BodyId::Moon].illuminatedFraction) << "\"";
    WriteField(out, "localSiderealTime", time.localSiderealTime);
    WriteField(out, "localJulianDate", time.localJulianDate);
    out << "}\n";
}
