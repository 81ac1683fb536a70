/*
 * Stores the wording and printf-style formats of the ephemeris, lunar calendar and Jupiter moons
 * views as plain C strings. The two month tables have twelve entries indexed from zero for
 * January.
 */
#pragma once
// Texts of the three side views: ephemeris, lunar calendar, moons of Jupiter.

// Ephemeris
inline constexpr const char* kEphemerisCaption = "Ephemeris";
// %2d pads the day to two characters, so day 5 prints as " 5". %s takes month text, such as a
// kMonthAbbreviations entry, and %d takes the year.
inline constexpr const char* kFormatEphemerisTitle = "Ephemeris for %2d %s %d";
inline constexpr const char* kTextRisesSets = "Rises\t\tSets";
// Both parts are zero-padded, so 7 and 5 give "07:05". The set form adds two leading tabs,
// matching the tab gap between "Rises" and "Sets" in kTextRisesSets.
inline constexpr const char* kFormatRiseTime = "%02d:%02d";
inline constexpr const char* kFormatSetTime = "\t\t%02d:%02d";
inline constexpr const char* kTextAlwaysAbove = "Always above horizon";
inline constexpr const char* kTextNeverAbove = "Never above horizon";
inline constexpr const char* kTextCentreNeverSets = "Does not set!";
inline constexpr const char* kTextCentreNeverRises = "Never rises above horizon!";
inline constexpr const char* kTextMoonPhaseLabel = "Moon phase:";
inline constexpr const char* kTextUserLabel = "User";
inline constexpr const char* kMonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline constexpr const char* kTextNoMonth = "---";

// Lunar Calendar
inline constexpr const char* kLunarCalendarCaption = "Lunar Calendar";
inline constexpr const char* kFormatLunarTitle = "Lunar Phases for %s %d";
inline constexpr const char* kFormatLunarDay = "%d";
inline constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

// Moons of Jupiter
inline constexpr const char* kJupiterMoonsCaption = "Moons of Jupiter";
inline constexpr const char* kTextJupiterLegend = " I - Io\t\tE - Europa\nG - Ganymede\tC - Callisto";
inline constexpr const char* kTextJupiterReset = "Reset";
inline constexpr const char* kTextJupiterFastBackward = "<<";
inline constexpr const char* kTextJupiterBackward = "<";
inline constexpr const char* kTextJupiterStop = "[ ]";
inline constexpr const char* kTextJupiterForward = ">";
inline constexpr const char* kTextJupiterFastForward = ">>";
inline constexpr const char* kTextJupiterExit = "Exit";
// %+d always prints a sign: 3 gives "+3 Hours", -2 gives "-2 Hours" and 0 gives "+0 Hours", each
// followed by the text's trailing spaces.
inline constexpr const char* kFormatJupiterOffset = "%+d Hours       ";
// Same letters in the same order as kTextJupiterLegend: Io, Europa, Ganymede, Callisto.
inline constexpr const char* kJupiterMoonLetters[] = {"I", "E", "G", "C"};
