/*
 * Converts the Set Location place between the settings' signed degrees and the dialog's unsigned
 * degree, minute and second fields, with the signs held in the settings' hemisphere markers.
 * LocationFieldsFromSettings fills the fields when the dialog opens, and StoreLocation signs them
 * back from the markers on accept. In between, ApplyCity, ApplyMapTap and ApplyHomeCity overwrite
 * the fields and set the markers together. MarkerPosition turns the fields back into a map pixel,
 * roughly the reverse of the tap mapping.
 */
#include "dialogs/location_fields.h"

#include <cmath>
#include <cstdlib>

#include "settings/settings.h"

namespace {

// Across, 164 pixels × 2.2 is about 360 degrees; down, 116 × 1.55 is about 180.
constexpr double kMapDegreesPerPixelAcross = 2.2;
constexpr double kMapDegreesPerPixelDown = 1.55;
constexpr int kMinutesPerHour = 60;
constexpr int kDegreesPerZoneHour = 15;
constexpr int kHundredthsPerDegree = 100;
constexpr long kSecondsPerDegree = 3600;

// 51 30 36 gives 51 + 0.5 + 0.01 = 51.51.
double Compose(int degrees, int minutes, int seconds) { return degrees + minutes / 60.0 + seconds / 3600.0; }

}  // namespace

LocationFields LocationFieldsFromSettings(const Settings& settings) {
    // Rounded to the nearest second: truncating 54.3 would show 54 17 59, and
    // every accept of the unchanged dialog would lose another second.
    const long latitude = std::lround(std::abs(settings.latitude) * kSecondsPerDegree);
    const long longitude = std::lround(std::abs(settings.longitude) * kSecondsPerDegree);
    LocationFields fields;
    fields.latitudeDegrees = static_cast<int>(latitude / kSecondsPerDegree);
    // 54.3 degrees is 195480 seconds: 54 degrees with 1080 seconds left over, so 18 minutes and 0
    // seconds.
    fields.latitudeMinutes = static_cast<int>(latitude % kSecondsPerDegree / 60);
    fields.latitudeSeconds = static_cast<int>(latitude % 60);
    fields.longitudeDegrees = static_cast<int>(longitude / kSecondsPerDegree);
    fields.longitudeMinutes = static_cast<int>(longitude % kSecondsPerDegree / 60);
    fields.longitudeSeconds = static_cast<int>(longitude % 60);
    // The markers stay as they are in the settings; only the zone is copied across with its sign.
    fields.zoneMinutes = settings.zoneOffsetMinutes;
    return fields;
}

void StoreLocation(const LocationFields& fields, Settings& settings) {
    settings.longitude = Compose(fields.longitudeDegrees, fields.longitudeMinutes, fields.longitudeSeconds);
    settings.latitude = Compose(fields.latitudeDegrees, fields.latitudeMinutes, fields.latitudeSeconds);
    settings.zoneOffsetMinutes = static_cast<int16_t>(fields.zoneMinutes);
    // The fields are unsigned, so the markers alone decide the sign: with east at 0, 12 30 0
    // becomes -12.5.
    if (settings.longitudeEast == 0) settings.longitude = -settings.longitude;
    if (settings.latitudeNorth == 0) settings.latitude = -settings.latitude;
}

void ApplyCity(const LocationCity& city, LocationFields& fields, Settings& settings) {
    settings.latitudeNorth = 1;
    // City longitudes are negative in the east, so the default is west and a negative value flips
    // it below.
    settings.longitudeEast = 0;
    fields.latitudeSeconds = 0;
    fields.longitudeSeconds = 0;
    fields.latitudeDegrees = city.latitudeDegrees;
    fields.latitudeMinutes = city.latitudeMinutes;
    fields.longitudeDegrees = city.longitudeDegrees;
    fields.longitudeMinutes = city.longitudeMinutes;
    // Whole hours become minutes: -5 gives -300.
    fields.zoneMinutes = city.zoneHours * kMinutesPerHour;
    if (fields.latitudeDegrees < 0) {
        fields.latitudeDegrees = -fields.latitudeDegrees;
        settings.latitudeNorth = 0;
    }
    if (fields.longitudeDegrees < 0) {
        fields.longitudeDegrees = -fields.longitudeDegrees;
        settings.longitudeEast = 1;
    }
}

bool ApplyMapTap(MapPixel dialogPixel, LocationFields& fields, Settings& settings) {
    const int mx = dialogPixel.x - kMapLeft;
    const int my = dialogPixel.y - kMapTop;
    // The bounds are inclusive, so mx may be 0 to 164 and my 0 to 116.
    if (mx < 0 || mx > kMapWidth || my < 0 || my > kMapHeight) return false;
    fields.latitudeMinutes = fields.latitudeSeconds = 0;
    fields.longitudeMinutes = fields.longitudeSeconds = 0;
    // Truncated after the offset, so the pixels either side of the centre give 0.
    int longitude = static_cast<int>(static_cast<float>(mx) * kMapDegreesPerPixelAcross - 180.0);
    int latitude = static_cast<int>(static_cast<float>(my) * kMapDegreesPerPixelDown - 90.0);
    // The left half of the map is west and the top half north, because y grows downward.
    settings.longitudeEast = longitude < 0 ? 0 : 1;
    longitude = std::abs(longitude);
    settings.latitudeNorth = latitude < 0 ? 1 : 0;
    latitude = std::abs(latitude);
    fields.longitudeDegrees = longitude;
    fields.latitudeDegrees = latitude;
    // Whole zone hours towards Greenwich, signed by the marker: 100 degrees east gives 6 × 60 =
    // 360, and 75 west gives -300.
    fields.zoneMinutes = kMinutesPerHour * (longitude / kDegreesPerZoneHour) * (settings.longitudeEast == 1 ? 1 : -1);
    return true;
}

MapPixel MarkerPosition(const LocationFields& fields, const Settings& settings) {
    // For 45 N 90 E, x = 38 + 82 + 40.9, which truncates to 160, and y = 110 + 58 − 29.0, which
    // truncates to 138.
    const double longitude = settings.longitudeEast == 1 ? fields.longitudeDegrees : -fields.longitudeDegrees;
    const double latitude = settings.latitudeNorth == 1 ? -fields.latitudeDegrees : fields.latitudeDegrees;
    return {static_cast<int>(kMapLeft + kMapWidth / 2 + longitude / kMapDegreesPerPixelAcross),
            static_cast<int>(kMapTop + kMapHeight / 2 + latitude / kMapDegreesPerPixelDown)};
}

void ApplyHomeCity(const platform::HomeCity& city, int biasMinutes, LocationFields& fields, Settings& settings) {
    const int longitude = std::abs(city.longitudeHundredths);
    fields.longitudeDegrees = longitude / kHundredthsPerDegree;
    // Hundredths of a degree become minutes with truncation: 5150 gives 51 degrees and 50 × 60 /
    // 100 = 30 minutes.
    fields.longitudeMinutes = (longitude - fields.longitudeDegrees * kHundredthsPerDegree) * 60 / kHundredthsPerDegree;
    const int latitude = std::abs(city.latitudeHundredths);
    fields.latitudeDegrees = latitude / kHundredthsPerDegree;
    fields.latitudeMinutes = (latitude - fields.latitudeDegrees * kHundredthsPerDegree) * 60 / kHundredthsPerDegree;
    // A bias of -60 gives a zone of +60 minutes.
    fields.zoneMinutes = -biasMinutes;
    // The hemisphere comes from the place itself, so a city less than a degree west
    // or south (London, Quito) keeps it although its whole degrees are 0.
    settings.longitudeEast = city.longitudeHundredths < 0 ? 0 : 1;
    settings.latitudeNorth = city.latitudeHundredths < 0 ? 0 : 1;
}
