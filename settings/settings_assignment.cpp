#include "settings/settings_assignment.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <variant>

#include "settings/display_flags.h"
#include "settings/settings.h"

namespace {

using Member = std::variant<double Settings::*, int32_t Settings::*, int16_t Settings::*, uint8_t Settings::*>;

struct Range {
    double minimum;
    double maximum;
};

struct SettingVariable {
    std::string_view name;
    Member member;
    Range meaning;  // values outside have no meaning for the program
};

template <typename T>
constexpr Range TypeRange() {
    return {static_cast<double>(std::numeric_limits<T>::min()), static_cast<double>(std::numeric_limits<T>::max())};
}

constexpr Range kInt32Range = TypeRange<int32_t>();
constexpr Range kSwitchRange = {0, 1};
constexpr Range kAnyDouble = {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
// Civil zones run from twelve hours west of Greenwich to fourteen hours east (the Line Islands).
constexpr double kMinZoneMinutes = -720;
constexpr double kMaxZoneMinutes = 840;
constexpr double kMaxMinutes = 59;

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

const SettingVariable* FindSettingVariable(std::string_view name) {
    for (const SettingVariable& variable : kSettingVariables) {
        if (variable.name == name) return &variable;
    }
    return nullptr;
}

bool IsReal(const Member& member) { return std::holds_alternative<double Settings::*>(member); }

Range TypeRangeOf(const Member& member) {
    return std::visit(
        [](auto pointer) -> Range {
            using T = std::remove_reference_t<decltype(std::declval<Settings&>().*pointer)>;
            if constexpr (std::is_floating_point_v<T>) return kAnyDouble;
            else return TypeRange<T>();
        },
        member);
}

std::string_view TypeNameOf(const Member& member) {
    switch (member.index()) {
    case 0: return "a double";
    case 1: return "a signed 32-bit integer";
    case 2: return "a signed 16-bit integer";
    default: return "a byte";
    }
}

std::string FormatNumber(double value) {
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

// Drops one leading '+'; false for "+-..." and similar doubled signs.
bool StripPlusSign(std::string_view& text) {
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    return text.empty() || text.front() != '-';
}

bool Within(double value, Range range) { return value >= range.minimum && value <= range.maximum; }

std::string Prefix(std::string_view text) { return "--set " + std::string(text) + ": "; }

}  // namespace

std::optional<double> ParseDecimalText(std::string_view text) {
    if (!StripPlusSign(text)) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (first == last || error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> ParseWholeText(std::string_view text) {
    if (!StripPlusSign(text)) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    long long whole = 0;
    const auto [end, error] = std::from_chars(first, last, whole);
    if (first == last || end != last || (error != std::errc{} && error != std::errc::result_out_of_range)) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(whole);
}

SettingAssignmentParse ParseSettingAssignment(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return {std::nullopt, Prefix(text) + "expected NAME=VALUE"};
    }
    const std::string_view name = text.substr(0, equals);
    const std::string_view valueText = text.substr(equals + 1);

    if (FindDisplayFlag(name)) {
        if (valueText != "0" && valueText != "1") {
            return {std::nullopt, Prefix(text) + "display switch " + std::string(name) + " takes 0 or 1"};
        }
        return {SettingAssignment{std::string(name), valueText == "1" ? 1.0 : 0.0}, {}};
    }

    const SettingVariable* variable = FindSettingVariable(name);
    if (variable == nullptr) {
        return {std::nullopt, Prefix(text) + "unknown setting name \"" + std::string(name) + "\""};
    }
    const bool integral = !IsReal(variable->member);
    const std::optional<double> value = integral ? ParseWholeText(valueText) : ParseDecimalText(valueText);
    if (!value) {
        return {std::nullopt, Prefix(text) + "\"" + std::string(valueText) + "\" is not " +
                                  (integral ? "a whole number" : "a number")};
    }
    if (!Within(*value, TypeRangeOf(variable->member))) {
        return {std::nullopt, Prefix(text) + std::string(name) + " is " + std::string(TypeNameOf(variable->member)) +
                                  " and cannot hold " + std::string(valueText)};
    }
    if (!Within(*value, variable->meaning)) {
        return {std::nullopt, Prefix(text) + std::string(name) + " must lie between " +
                                  FormatNumber(variable->meaning.minimum) + " and " +
                                  FormatNumber(variable->meaning.maximum)};
    }
    return {SettingAssignment{std::string(name), *value}, {}};
}

void ApplySettingAssignment(Settings& settings, const SettingAssignment& assignment) {
    if (const std::optional<DisplayFlag> flag = FindDisplayFlag(assignment.name)) {
        settings.displayFlags[*flag] = assignment.value != 0.0 ? 1 : 0;
        return;
    }
    const SettingVariable* variable = FindSettingVariable(assignment.name);
    if (variable == nullptr) return;  // parsing never produces an unknown name
    std::visit(
        [&](auto pointer) {
            using T = std::remove_reference_t<decltype(settings.*pointer)>;
            settings.*pointer = static_cast<T>(assignment.value);
        },
        variable->member);
}

std::string DescribeSettingNames() {
    std::ostringstream out;
    out << "Settings variables (NAME: accepted values):\n";
    for (const SettingVariable& variable : kSettingVariables) {
        out << "  " << variable.name << ": ";
        if (IsReal(variable.member)) out << "number ";
        out << FormatNumber(variable.meaning.minimum) << " to " << FormatNumber(variable.meaning.maximum) << "\n";
    }
    out << "Display switches (0 or 1):\n ";
    for (std::size_t i = 0; i < kDisplayFlagCount; ++i) {
        const std::string_view name = DisplayFlagName(static_cast<DisplayFlag>(i));
        if (!name.empty()) out << " " << name;
    }
    out << "\n";
    return out.str();
}
