#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The 42 one-byte display switches (0 or 1). Entries 0-34 travel in the
// settings record; 35-41 are run-time state and are never stored.
inline constexpr std::size_t kDisplayFlagCount = 42;
inline constexpr std::size_t kPersistedDisplayFlagCount = 35;

enum class DisplayFlag : uint8_t {
    solidHorizon = 0,
    showStars = 1,
    showPlanets = 2,
    showSights = 3,
    showCompassPoints = 4,
    showLabels = 5,
    invertColours = 6,
    showTimeAndPosition = 7,
    showMessier = 8,
    smallFont = 9,
    hideBelowHorizon = 10,
    showSunMoon = 11,
    showOutlines = 12,
    showTipAtStart = 13,
    sunMoonToScale = 14,
    showGauge = 15,
    unused16 = 16,
    latitudeNorthCopy = 17,
    longitudeEastCopy = 18,
    showTrees = 19,
    showPictures = 20,
    cursorPadTimeZoom = 21,
    showGrid = 22,
    hourglassCursor = 23,
    colourStars = 24,
    realisticMoon = 25,
    showEcliptic = 26,
    redModeBit = 27,
    monochromeModeBit = 28,
    starsPageEnabled = 29,
    orreryMode = 30,
    starchart = 31,
    showMilkyWay = 32,
    smartStar = 33,
    externalObjects = 34,
    unused35 = 35,
    userObjectsReady = 36,
    firstRun = 37,
    colourCapable = 38,
    realTimeMode = 39,
    noStretchBlt = 40,
    unused41 = 41,
};

struct DisplayFlags {
    std::array<uint8_t, kDisplayFlagCount> entries{};

    uint8_t& operator[](DisplayFlag flag) { return entries[static_cast<std::size_t>(flag)]; }
    uint8_t operator[](DisplayFlag flag) const { return entries[static_cast<std::size_t>(flag)]; }
};

// The switch's name, or an empty view for the three entries without a function.
std::string_view DisplayFlagName(DisplayFlag flag);

// Looks a switch up by its exact name; entries without a function have none.
std::optional<DisplayFlag> FindDisplayFlag(std::string_view name);

// The value ApplyDefaultDisplayFlags writes, or nullopt when it leaves the entry alone
// (entries 17, 18 and 37 are set by ApplyDefaultSettings instead).
std::optional<uint8_t> DisplayFlagDefault(DisplayFlag flag);

// Writes the default of every entry that has one; the others keep their value.
void ApplyDefaultDisplayFlags(DisplayFlags& flags);
