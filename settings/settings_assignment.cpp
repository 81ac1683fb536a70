/*
 * Turns a --set NAME=VALUE text into a checked SettingAssignment or an error message, and stores
 * checked assignments into a Settings record. The name is looked up among the display switches
 * first, then in the settings variable table. The value is parsed as a whole number or as a
 * decimal according to the variable's type, and it must pass both the member type's range and the
 * table's meaning range. Every error message starts with the excerpted text after --set, and
 * DescribeSettingNames builds the --help listing from the same two tables.
 */
#include "settings/settings_assignment.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/system/excerpt.h"
#include "settings/display_flags.h"
#include "settings/setting_variables.h"
#include "settings/settings.h"

namespace {

template <typename T>
constexpr SettingRange TypeRange() {
    return {static_cast<double>(std::numeric_limits<T>::min()), static_cast<double>(std::numeric_limits<T>::max())};
}

// Doubles get no type limit beyond being finite, so only the meaning range can refuse them.
constexpr SettingRange kAnyDouble = {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

SettingRange TypeRangeOf(const SettingMember& member) {
    return std::visit(
        [](auto pointer) -> SettingRange {
            using T = std::remove_reference_t<decltype(std::declval<Settings&>().*pointer)>;
            if constexpr (std::is_floating_point_v<T>) return kAnyDouble;
            else return TypeRange<T>();
        },
        member);
}

std::string_view TypeNameOf(const SettingMember& member) {
    // The cases follow the order of the SettingMember variant alternatives: double, int32_t,
    // int16_t, then uint8_t.
    switch (member.index()) {
    case 0: return "a double";
    case 1: return "a signed 32-bit integer";
    case 2: return "a signed 16-bit integer";
    default: return "a byte";
    }
}

// Drops one leading '+'; false for "+-..." and similar doubled signs.
bool StripPlusSign(std::string_view& text) {
    // An empty text, or one without a leading '+', passes unchanged. A lone "+" becomes empty, and
    // the parser then refuses it.
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    // from_chars accepts a leading '-' but never a '+', so "+-5" must be refused here or it would
    // parse as -5.
    return text.empty() || text.front() != '-';
}

std::string Prefix(std::string_view text) { return "--set " + platform::Excerpt(text) + ": "; }

}  // namespace

std::optional<double> ParseDecimalText(std::string_view text) {
    if (!StripPlusSign(text)) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    double value = 0.0;
    // The general format takes both fixed and exponent forms. from_chars also reads "inf" and
    // "nan", which the isfinite test refuses, while an overflowing exponent such as 1e400 is
    // refused by its error code.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The test end != last refuses trailing text such as "5x"; leading spaces already fail inside
    // from_chars.
    if (first == last || error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> ParseWholeText(std::string_view text) {
    if (!StripPlusSign(text)) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    long long whole = 0;
    const auto [end, error] = std::from_chars(first, last, whole);
    // An overflowing text still consumes all its digits, so end == last holds and that error code
    // is the only one let through.
    if (first == last || end != last || (error != std::errc{} && error != std::errc::result_out_of_range)) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // The sign is read from the stripped text, so "-99999999999999999999" gives -infinity,
        // which IsWithin refuses against any range.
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

    // Switch names are tried before variable names. A switch takes only the exact texts 0 and 1,
    // so "01" and "1.0" are refused.
    if (FindDisplayFlag(name)) {
        if (valueText != "0" && valueText != "1") {
            return {std::nullopt, Prefix(text) + "display switch " + std::string(name) + " takes 0 or 1"};
        }
        return {SettingAssignment{std::string(name), valueText == "1" ? 1.0 : 0.0}, {}};
    }

    const SettingVariable* variable = FindSettingVariable(name);
    if (variable == nullptr) {
        return {std::nullopt, Prefix(text) + "unknown setting name " + platform::QuotedExcerpt(name)};
    }
    const bool integral = !IsRealSetting(*variable);
    // Integer members go through ParseWholeText, so "1.5" or "1e3" for colourMode is reported as
    // not a whole number.
    const std::optional<double> value = integral ? ParseWholeText(valueText) : ParseDecimalText(valueText);
    if (!value) {
        return {std::nullopt, Prefix(text) + platform::QuotedExcerpt(valueText) + " is not " +
                                  (integral ? "a whole number" : "a number")};
    }
    // The type range is checked before the meaning range: colourMode=40000 is refused as beyond a
    // signed 16-bit integer, and colourMode=3 as outside 0 to 2. Either way nothing has been
    // stored.
    if (!IsWithin(*value, TypeRangeOf(variable->member))) {
        return {std::nullopt, Prefix(text) + std::string(name) + " is " + std::string(TypeNameOf(variable->member)) +
                                  " and cannot hold " + platform::Excerpt(valueText)};
    }
    if (!IsWithin(*value, variable->meaning)) {
        return {std::nullopt, Prefix(text) + std::string(name) + " must lie between " +
                                  FormatSettingNumber(variable->meaning.minimum) + " and " +
                                  FormatSettingNumber(variable->meaning.maximum)};
    }
    return {SettingAssignment{std::string(name), *value}, {}};
}

void ApplySettingAssignment(Settings& settings, const SettingAssignment& assignment) {
    if (const std::optional<DisplayFlag> flag = FindDisplayFlag(assignment.name)) {
        // Any nonzero value turns the switch on, so a hand-built assignment of 2 still stores 1.
        settings.displayFlags[*flag] = assignment.value != 0.0 ? 1 : 0;
        return;
    }
    const SettingVariable* variable = FindSettingVariable(assignment.name);
    if (variable == nullptr) return;  // parsing never produces an unknown name
    // ParseSettingAssignment has already range-checked the value, which keeps StoreSettingValue's
    // conversion within the member type.
    StoreSettingValue(settings, *variable, assignment.value);
}

std::string DescribeSettingNames() {
    std::ostringstream out;
    out << "Settings variables (NAME: accepted values):\n";
    for (const SettingVariable& variable : SettingVariables()) {
        out << "  " << variable.name << ": ";
        // Only double members get the word "number", so a bare range such as 0 to 2 means whole
        // numbers only.
        if (IsRealSetting(variable)) out << "number ";
        out << FormatSettingNumber(variable.meaning.minimum) << " to " << FormatSettingNumber(variable.meaning.maximum)
            << "\n";
    }
    out << "Display switches (0 or 1):\n ";
    for (std::size_t i = 0; i < kDisplayFlagCount; ++i) {
        const std::string_view name = DisplayFlagName(static_cast<DisplayFlag>(i));
        // Flags whose DisplayFlagName is empty are skipped.
        if (!name.empty()) out << " " << name;
    }
    out << "\n";
    return out.str();
}
