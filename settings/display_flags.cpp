/*
 * Gives each display switch a name and a reset value through one table indexed by the DisplayFlag
 * enumerator's number, so the table's order must match the enum exactly. Name lookups, default
 * queries and ApplyDefaultDisplayFlags all read this same table, and kNotReset marks the entries
 * whose value a reset keeps.
 */
#include "settings/display_flags.h"

namespace {

// Marks an entry that ApplyDefaultDisplayFlags leaves as it is.
constexpr int kNotReset = -1;

// One table row: the name that FindDisplayFlag matches and DisplayFlagName returns, plus the value
// written on reset or kNotReset.
struct DisplayFlagInfo {
    std::string_view name;
    int defaultValue;
};

// Indexed by entry number.
constexpr std::array<DisplayFlagInfo, kDisplayFlagCount> kDisplayFlagTable = {{
    {"solidHorizon", 1},
    {"showStars", 1},
    {"showPlanets", 1},
    {"showSights", 1},
    {"showCompassPoints", 1},
    {"showLabels", 1},
    {"invertColours", 0},
    {"showTimeAndPosition", 1},
    {"showMessier", 0},
    {"smallFont", kNotReset},
    {"hideBelowHorizon", 1},
    {"showSunMoon", 1},
    {"showOutlines", 0},
    {"showTipAtStart", 1},
    {"sunMoonToScale", 0},
    {"showGauge", 0},
    {"", 0},
    {"latitudeNorthCopy", kNotReset},
    {"longitudeEastCopy", kNotReset},
    {"showTrees", 0},
    {"showPictures", 1},
    {"cursorPadTimeZoom", kNotReset},
    {"showGrid", 0},
    {"hourglassCursor", 1},
    {"colourStars", 0},
    {"realisticMoon", 1},
    {"showEcliptic", 0},
    {"redModeBit", kNotReset},
    {"monochromeModeBit", kNotReset},
    {"starsPageEnabled", kNotReset},
    {"orreryMode", kNotReset},
    {"starchart", 0},
    {"showMilkyWay", 0},
    {"smartStar", 0},
    {"externalObjects", kNotReset},
    {"", kNotReset},
    {"userObjectsReady", kNotReset},
    {"firstRun", kNotReset},
    {"colourCapable", kNotReset},
    {"realTimeMode", kNotReset},
    {"noStretchBlt", kNotReset},
    {"", 0},
}};

// Uses the enumerator's underlying number as the row index, so DisplayFlag::showGauge (15) reads
// row 15, {"showGauge", 0}.
const DisplayFlagInfo& InfoOf(DisplayFlag flag) {
    return kDisplayFlagTable[static_cast<std::size_t>(flag)];
}

}  // namespace

std::string_view DisplayFlagName(DisplayFlag flag) {
    return InfoOf(flag).name;
}

std::optional<DisplayFlag> FindDisplayFlag(std::string_view name) {
    // Refused up front because the three unnamed rows, 16, 35 and 41, have empty names and would
    // otherwise match.
    if (name.empty()) return std::nullopt;
    for (std::size_t i = 0; i < kDisplayFlagTable.size(); ++i) {
        // A linear scan where the first row whose name equals the argument exactly, case included,
        // wins.
        if (kDisplayFlagTable[i].name == name) return static_cast<DisplayFlag>(i);
    }
    return std::nullopt;
}

std::optional<uint8_t> DisplayFlagDefault(DisplayFlag flag) {
    const int value = InfoOf(flag).defaultValue;
    if (value == kNotReset) return std::nullopt;
    return static_cast<uint8_t>(value);
}

void ApplyDefaultDisplayFlags(DisplayFlags& flags) {
    // Walks all 42 rows, the non-persisted ones too: rows 16 and 41 have default 0 and are
    // written, while row 35 is kNotReset and keeps its value.
    for (std::size_t i = 0; i < kDisplayFlagCount; ++i) {
        const int value = kDisplayFlagTable[i].defaultValue;
        if (value != kNotReset) flags.entries[i] = static_cast<uint8_t>(value);
    }
}
