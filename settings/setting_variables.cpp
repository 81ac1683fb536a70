/*
 * Keeps one fixed table of the settings variables, each pairing a name with a pointer to a
 * Settings member of one of four types and with the range where its value has a meaning. Lookups
 * return entries of that table. SettingValue and StoreSettingValue use std::visit on the stored
 * member pointer, so callers read and write any entry as a double without knowing its type.
 * IsWithin and FormatSettingNumber serve the range checks and the messages built on the same
 * table.
 */
#include "settings/setting_variables.h"

#include <array>
#include <cmath>
#include <limits>
#include <sstream>

#include "settings/settings.h"

namespace {

// The int32_t limits are exact as doubles, so a range check against this range never rounds a
// 32-bit bound.
constexpr SettingRange kInt32Range = {static_cast<double>(std::numeric_limits<int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<int32_t>::max())};
constexpr SettingRange kSwitchRange = {0, 1};
// Civil zones run from twelve hours west of Greenwich to fourteen hours east (the Line Islands).
constexpr double kMinZoneMinutes = -720;
constexpr double kMaxZoneMinutes = 840;
constexpr double kMaxMinutes = 59;

// The array size must equal the number of initialisers, and names must stay distinct because
// FindSettingVariable returns the first match.
const std::array<SettingVariable, 16> kSettingVariables = {{
    {"latitude", &Settings::latitude, {-90, 90}},
    {"longitude", &Settings::longitude, {-180, 180}},
    {"zoneOffsetMinutes", &Settings::zoneOffsetMinutes, {kMinZoneMinutes, kMaxZoneMinutes}},
    {"daylightSaving", &Settings::daylightSaving, kSwitchRange},
    {"latitudeNorth", &Settings::latitudeNorth, kSwitchRange},
    {"longitudeEast", &Settings::longitudeEast, kSwitchRange},
    {"updateIntervalSeconds", &Settings::updateIntervalSeconds, {1, kInt32Range.maximum}},
    {"updateStepCount", &Settings::updateStepCount, kInt32Range},
    {"updateUnit", &Settings::updateUnit, {0, kUpdateUnitCount - 1}},
    {"lockTarget", &Settings::lockTarget, {0, kLockTargetCount - 1}},
    {"starCountSetting", &Settings::starCountSetting, {0, kStarCountChoices - 1}},
    {"colourMode", &Settings::colourMode, {0, kColourModeCount - 1}},
    {"viewAltitudeDegrees", &Settings::viewAltitudeDegrees, {-90, 90}},
    {"viewAltitudeMinutes", &Settings::viewAltitudeMinutes, {-kMaxMinutes, kMaxMinutes}},
    {"viewAzimuthDegrees", &Settings::viewAzimuthDegrees, {0, 359}},
    {"viewAzimuthMinutes", &Settings::viewAzimuthMinutes, {-kMaxMinutes, kMaxMinutes}},
}};

}  // namespace

std::span<const SettingVariable> SettingVariables() { return kSettingVariables; }

const SettingVariable* FindSettingVariable(std::string_view name) {
    for (const SettingVariable& variable : kSettingVariables) {
        if (variable.name == name) return &variable;
    }
    return nullptr;
}

bool IsRealSetting(const SettingVariable& variable) {
    return std::holds_alternative<double Settings::*>(variable.member);
}

double SettingValue(const Settings& settings, const SettingVariable& variable) {
    // Every integer member type converts to double exactly, so reading is lossless.
    return std::visit([&](auto pointer) { return static_cast<double>(settings.*pointer); }, variable.member);
}

void StoreSettingValue(Settings& settings, const SettingVariable& variable, double value) {
    std::visit(
        [&](auto pointer) {
            using T = std::remove_reference_t<decltype(settings.*pointer)>;
            // Conversion to an integer member drops any fraction, so 2.7 stores 2. The value must
            // already lie in the member type's range; ParseSettingAssignment checks this before an
            // assignment reaches here.
            settings.*pointer = static_cast<T>(value);
        },
        variable.member);
}

bool IsWithin(double value, SettingRange range) {
    // The isfinite test rejects NaN and also the infinities that ParseWholeText returns for
    // overlong texts.
    return std::isfinite(value) && value >= range.minimum && value <= range.maximum;
}

std::string FormatSettingNumber(double value) {
    std::ostringstream out;
    // Precision 15 in the default float format gives at most 15 significant digits and drops
    // trailing zeros, so 54.3 prints as 54.3 and 2147483647 prints in full.
    out.precision(15);
    out << value;
    return out.str();
}
