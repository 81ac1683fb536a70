#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Settings;

// "NAME=VALUE" for a settings variable or a named display switch, checked
// completely before anything is changed: the name must exist, the value must
// be a number that the variable's type holds and that lies in the range where
// the variable has a meaning (colourMode 0-2, latitude -90 to 90, ...);
// switches take 0 or 1.
struct SettingAssignment {
    std::string name;
    double value = 0.0;  // exact for every integer type used by the settings
};

struct SettingAssignmentParse {
    std::optional<SettingAssignment> assignment;
    std::string error;  // set when assignment is empty
};

SettingAssignmentParse ParseSettingAssignment(std::string_view text);

// Stores a parsed assignment; it cannot fail.
void ApplySettingAssignment(Settings& settings, const SettingAssignment& assignment);

// Number texts as the command line accepts them: an optional sign, digits,
// nothing around them. Decimal texts must give a finite number. Whole-number
// texts beyond 64 bits read as +-infinity, so every range check refuses them.
std::optional<double> ParseDecimalText(std::string_view text);
std::optional<double> ParseWholeText(std::string_view text);

// One line per assignable name with its accepted range, for --help.
std::string DescribeSettingNames();
