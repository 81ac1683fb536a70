/*
 * Shifts a near body's geocentric place to the observer's place: the hour angle taken from the
 * current local sidereal time goes through TopocentricCorrection, and the angle that comes back is
 * turned into right ascension again against the same sidereal time.
 */
#include "engine/topocentric_place.h"

#include "engine/numeric.h"

EquatorialHours TopocentricPlaceOf(TimeBase& time, const CivilDateTime& civil, const Observer& observer,
                                   const EquatorialRadians& geocentric, double parallax) {
    double sidereal = CurrentSiderealTime(time, civil, observer);
    double hourAngle = ToRadians(15.0 * NormalizeHours(sidereal - ToDegrees(geocentric.rightAscension) / 15.0));
    TopocentricPlace place =
        TopocentricCorrection(hourAngle, geocentric.declination, parallax, observer.latitude, observer.heightMetres);
    EquatorialHours result;
    result.rightAscension = NormalizeHours(sidereal - ToDegrees(place.angle) / 15.0);
    result.declination = ToDegrees(place.declination);
    return result;
}
