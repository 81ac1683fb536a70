#pragma once
// A temporary device root and synthetic catalogue files for the catalogue tests.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apparent_place.h"
#include "engine/shipped_star_catalogue.h"
#include "engine/star_catalogue_record.h"
#include "engine/time_base.h"
#include "platform/system/device_paths.h"
#include "platform/system/tests/temp_folder.h"

struct TemporaryDevice {
    platform::testing::TempFolder folder;
    platform::MachineRoot root{folder.path(), platform::MachineKind::Device};

    void WriteFile(std::string_view hostRelativePath, std::string_view bytes) const {
        platform::testing::WriteHostFile(folder.path() / std::filesystem::path(hostRelativePath), bytes);
    }
};

// A whole catalogue file whose record i has the given name, RA = i / 1000 hours,
// Dec = -((i mod 9000) / 100) degrees and magnitude i / 1000, so every record is
// recognisable and every value lies in its range.
inline std::string RecognisableCatalogue(std::size_t records = kStarCount) {
    std::string bytes(records * kStarRecordBytes, '\0');
    for (std::size_t i = 0; i < records; ++i) {
        StarFileRecord record;
        record.name.fill(' ');
        const std::string name = "S" + std::to_string(i);
        name.copy(record.name.data(), name.size());
        record.colourClass = uint8_t(i % 8);
        record.magnitude = float(i) / 1000.0f;
        record.rightAscension = float(i) / 1000.0f;
        record.declination = -float(i % 9000) / 100.0f;
        EncodeStarFileRecord(record, std::span<uint8_t, kStarRecordBytes>(
                                         reinterpret_cast<uint8_t*>(bytes.data()) + i * kStarRecordBytes,
                                         kStarRecordBytes));
    }
    return bytes;
}

// The repository, as the build knows it.
inline std::filesystem::path SourceFolder() { return NOCTARIS_SOURCE_DIR; }

inline std::string ShippedCatalogueBytes() {
    const std::span<const uint8_t> bytes = ShippedStarCatalogue();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Sidereal time and latitude cached as the time base holds them after ComputeAll.
inline TimeBase TimeBaseAt(double localSiderealTimeHours, double latitudeDegrees) {
    TimeBase time;
    time.centuries = 1.0;  // J2000.0, the catalogues' own date
    time.localSiderealTime = localSiderealTimeHours;
    time.sinLatitude = std::sin(latitudeDegrees * 0.017453292519943295);
    time.cosLatitude = std::cos(latitudeDegrees * 0.017453292519943295);
    return time;
}

// Angular distance in degrees between two places given in hours and degrees.
inline double SeparationDegrees(double ra1Hours, double dec1Degrees, double ra2Hours, double dec2Degrees) {
    constexpr double kRadians = 0.017453292519943295;
    const double a1 = ra1Hours * 15.0 * kRadians, a2 = ra2Hours * 15.0 * kRadians;
    const double d1 = dec1Degrees * kRadians, d2 = dec2Degrees * kRadians;
    const double c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(a1 - a2);
    return std::acos(std::clamp(c, -1.0, 1.0)) / kRadians;
}

// Angle in radians between two horizontal places (safe at the zenith and across north).
inline double HorizontalSeparation(double altitude1, double azimuth1, double altitude2, double azimuth2) {
    const double c = std::sin(altitude1) * std::sin(altitude2) +
                     std::cos(altitude1) * std::cos(altitude2) * std::cos(azimuth1 - azimuth2);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

// Where a J2000 place stands in the sky at its apparent place of date, worked out the
// long way: the apparent right ascension and declination, turned with the apparent
// sidereal time (mean plus the equation of the equinoxes).
inline Horizontal ApparentHorizontal(const TimeBase& time, double rightAscensionHours, double declinationDegrees) {
    const EquatorialHours apparent =
        ApparentPlaceOfDate(CataloguePlace{rightAscensionHours, declinationDegrees}, time.centuries);
    const double equationOfEquinoxes = ApparentPlaceFrameAt(time.centuries).equationOfEquinoxes;
    return EquatorialToHorizontal(time, apparent.rightAscension - equationOfEquinoxes, apparent.declination);
}

// A stored position (float radians) is the apparent place to within a few arcseconds of rounding.
inline constexpr double kStoredPlaceTolerance = 2e-5;
#define EXPECT_AT_APPARENT_PLACE(storedAltitude, storedAzimuth, timeBase, ra, dec)                                              \
    do {                                                                                                       \
        const Horizontal expected_ = ApparentHorizontal(timeBase, ra, dec);                                        \
        EXPECT_LT(HorizontalSeparation(storedAltitude, storedAzimuth, expected_.altitude, expected_.azimuth),              \
                  kStoredPlaceTolerance);                                                                      \
    } while (0)
