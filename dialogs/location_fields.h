#pragma once
#include <cstdint>
#include <optional>

#include "dialogs/location_cities.h"
#include "platform/system/home_city.h"

struct Settings;

// What the Set Location dialog holds while it is open: the place as unsigned
// degrees, minutes and seconds, whose signs are the hemisphere markers `latitudeNorth`
// and `longitudeEast` of the settings (changed live), and the zone in signed minutes
// east of Greenwich. The zone keeps a sign of its own: a place west of Greenwich may
// keep a clock ahead of universal time (Madrid, 3 43 W, at +60).
struct LocationFields {
    int latitudeDegrees = 0;
    int latitudeMinutes = 0;
    int latitudeSeconds = 0;
    int longitudeDegrees = 0;
    int longitudeMinutes = 0;
    int longitudeSeconds = 0;
    int zoneMinutes = 0;
    bool operator==(const LocationFields&) const = default;
};

// The world map inside the dialog: 164 by 116 pixels at dialog pixel (38, 110),
// longitude -180 to +180 across, latitude +90 to -90 down.
inline constexpr int kMapLeft = 38;
inline constexpr int kMapTop = 110;
inline constexpr int kMapWidth = 164;
inline constexpr int kMapHeight = 116;

struct MapPixel {
    int x = 0;
    int y = 0;
};

// The settings' place and zone split into unsigned fields.
LocationFields LocationFieldsFromSettings(const Settings& settings);

// Accepting the dialog: the place from the fields, signed by the markers (west turns
// the longitude negative), and the zone as it stands.
void StoreLocation(const LocationFields& fields, Settings& settings);

// A city of the list: its place with seconds 0, its signed zone in minutes, and the
// markers of its hemispheres.
void ApplyCity(const LocationCity& city, LocationFields& fields, Settings& settings);

// A tap at a dialog pixel: on the map it gives whole degrees (minutes and seconds
// 0), the markers and the zone of the nearest whole hour towards Greenwich (negative
// in the west), and
// returns true; elsewhere nothing changes. The centre pixel (120, 168) is 0 degrees
// east and 0 degrees south, where the marker for 0, 0 is drawn.
bool ApplyMapTap(MapPixel dialogPixel, LocationFields& fields, Settings& settings);

// Where the blinking marker is drawn for the fields' whole degrees.
MapPixel MarkerPosition(const LocationFields& fields, const Settings& settings);

// The world clock's home city: whole degrees and minutes of its place, its zone
// (the bias turned round: universal time = local time + bias), and the markers of
// its hemispheres. The seconds are left to the caller.
void ApplyHomeCity(const platform::HomeCity& city, int biasMinutes, LocationFields& fields, Settings& settings);
