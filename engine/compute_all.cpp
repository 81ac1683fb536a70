/*
 * Recomputes everything in a fixed order: the latitude's sine and cosine and InvalidateCache, then
 * the calendar, the apparent-place frame and the bodies, and finally the horizontal place of each
 * body.
 */
#include "engine/compute_all.h"

#include <cmath>

#include "engine/apparent_place.h"
#include "engine/coordinates.h"
#include "engine/moon.h"
#include "engine/numeric.h"
#include "engine/planets.h"
#include "engine/sun.h"

void ComputeAll(TimeBase& time, CivilDateTime& civil, const Observer& observer, BodyTable& bodies) {
    double phi = ToRadians(observer.latitude);
    time.sinLatitude = std::sin(phi);
    time.cosLatitude = std::cos(phi);
    InvalidateCache(time);
    CalendarFromJulian(time, civil, observer);
    RefreshApparentPlaceFrame(time);
    ComputeSun(time, civil, observer, bodies);
    ComputeMoon(time, civil, observer, bodies);
    ComputePlanets(time, civil, observer, bodies);
    // This pass comes last because it reads each body's right ascension and declination and the
    // sidereal time, all of which are set above.
    for (BodyState& body : bodies.records) {
        Horizontal h = EquatorialToHorizontal(time, body.rightAscension, body.declination);
        body.azimuth = h.azimuth;
        body.altitude = h.altitude;
    }
}
