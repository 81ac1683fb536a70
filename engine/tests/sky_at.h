#pragma once
// A whole sky computed for one place and civil time, for tests.
#include <cstdint>

#include "engine/compute_all.h"
#include "engine/rise_set.h"

struct Sky {
    TimeBase time;
    CivilDateTime civil;
    Observer observer;
    BodyTable bodies;
    CentrePoint centre;
};

// zone in minutes east of Greenwich; daylight 1 adds an hour.
inline Observer ObserverAt(double latitude, double longitude, int zone = 0, int daylight = 0) {
    Observer observer;
    observer.latitude = latitude;
    observer.longitude = longitude;
    observer.zoneOffsetMinutes = static_cast<int16_t>(zone);
    observer.daylightSaving = static_cast<int16_t>(daylight);
    return observer;
}

inline Sky SkyAt(CivilDateTime civil, double latitude, double longitude, int zone = 0, int daylight = 0) {
    Sky sky;
    sky.civil = civil;
    sky.observer = ObserverAt(latitude, longitude, zone, daylight);
    SetFromCivilFields(sky.time, sky.civil, sky.observer);
    ComputeAll(sky.time, sky.civil, sky.observer, sky.bodies);
    return sky;
}
