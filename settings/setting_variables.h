#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

struct Settings;

// The settings variables by name, each with the range of values the program gives a meaning
// (colourMode 0-2, latitude -90 to 90, ...): the one table that both a --set assignment and the
// check of a document's record go by.
using SettingMember = std::variant<double Settings::*, int32_t Settings::*, int16_t Settings::*, uint8_t Settings::*>;

struct SettingRange {
    double minimum;
    double maximum;
};

struct SettingVariable {
    std::string_view name;
    SettingMember member;
    SettingRange meaning;  // values outside have no meaning for the program
};

std::span<const SettingVariable> SettingVariables();
const SettingVariable* FindSettingVariable(std::string_view name);

bool IsRealSetting(const SettingVariable& variable);  // a double, not an integer
double SettingValue(const Settings& settings, const SettingVariable& variable);
void StoreSettingValue(Settings& settings, const SettingVariable& variable, double value);

// True for a finite value inside the range, bounds included.
bool IsWithin(double value, SettingRange range);

// A number as messages and --help show it: shortest form, up to 15 digits.
std::string FormatSettingNumber(double value);
