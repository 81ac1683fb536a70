#pragma once
#include <array>
#include <string_view>

// The ten solar-system bodies in their fixed order.
enum class BodyId : int { Sun = 0, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Moon };
inline constexpr int kBodyCount = 10;
inline constexpr int kFirstPlanet = static_cast<int>(BodyId::Mercury);
inline constexpr int kLastPlanet = static_cast<int>(BodyId::Pluto);

// "Sun", "Mercury", ... "Moon"; "" for an id out of range.
std::string_view BodyName(BodyId id);

// Rise and set of one object on the current date. The rise time doubles as the
// outcome flag: kNeverSets (0.0) or kNeverRises (-1.0), the set time then meaningless.
inline constexpr double kNeverSets = 0.0;
inline constexpr double kNeverRises = -1.0;
struct RiseSetTimes {
    double riseTime = 0.0;     // universal time, hours
    double setTime = 0.0;      // universal time, hours
    double riseAzimuth = 0.0;  // degrees
    double setAzimuth = 0.0;   // degrees
};
bool IsRiseSetFlag(double riseTime);

struct BodyState {
    double altitude = 0.0;          // radians, geometric
    double azimuth = 0.0;           // radians, north through east
    double rightAscension = 0.0;    // hours, apparent, of date
    double declination = 0.0;       // degrees
    float magnitude = 0.0f;         // planets only
    float illuminatedFraction = 0.0f;  // planets 0-1; Moon signed (negative while waxing)
    float apparentDiameter = 0.0f;  // planets arcseconds; Moon degrees
    float distance = 0.0f;          // Sun and planets AU from the Earth; Moon km
    RiseSetTimes riseSet;
    double helioLongitude = 0.0;    // radians; the Sun record holds the Earth's
};

struct BodyTable {
    std::array<BodyState, kBodyCount> records{};
    BodyState& operator[](BodyId id) { return records[static_cast<int>(id)]; }
    const BodyState& operator[](BodyId id) const { return records[static_cast<int>(id)]; }
    BodyState& operator[](int index) { return records[index]; }
    const BodyState& operator[](int index) const { return records[index]; }
};
