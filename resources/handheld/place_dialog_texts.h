/*
 * Collects the visible wording of the Set Location, Set Time and Date, Goto Object, Goto
 * RA/Declination, Goto Altitude/Azimuth and Find dialogs as std::string_view constants, grouped by
 * dialog. The dialog and control numbers that go with them are in resource_ids.h.
 */
#pragma once
// Texts of the dialogs that set the place, the time and the view's target, exactly as
// the user reads them.
#include <string_view>

// Set Location
inline constexpr std::string_view kSetLocationCaption = "Set Location";
// The runs of spaces belong to the text, so editing them shifts the headings relative to one
// another; the other column strings below work the same way.
inline constexpr std::string_view kSetLocationColumns = "Degrees    Minutes    Seconds";
inline constexpr std::string_view kSetLocationLatitudeLabel = "Lat";
inline constexpr std::string_view kSetLocationLongitudeLabel = "Long";
// Holds a line break, so the label shows "TZ" on one line and "(mins)" on the next.
inline constexpr std::string_view kSetLocationZoneLabel = "TZ\n(mins)";
inline constexpr std::string_view kSetLocationExampleLabel = "E.g.";
inline constexpr std::string_view kSetLocationNoCity = "- Cities -";
inline constexpr std::string_view kSetLocationFromWorldClock = "From World Clock";
inline constexpr std::string_view kSetLocationOpenWorldClock = "Open World Clock";
// One-letter hemisphere texts; resource_ids.h notes that kLocationLatitudeMarker shows "N" or "S"
// and kLocationLongitudeMarker shows "E" or "W".
inline constexpr std::string_view kSetLocationNorth = "N";
inline constexpr std::string_view kSetLocationSouth = "S";
inline constexpr std::string_view kSetLocationEast = "E";
inline constexpr std::string_view kSetLocationWest = "W";
inline constexpr std::string_view kLongitudeIncorrectMessage = "Error - Longitude value incorrect";
// A program file name rather than a label or caption like its neighbours.
inline constexpr std::string_view kWorldClockProgram = "clock.exe";

// Set Time and Date
inline constexpr std::string_view kSetTimeCaption = "Set Time and Date";
inline constexpr std::string_view kSetTimeTimeColumns = "Hours     Minutes   Seconds";
inline constexpr std::string_view kSetTimeDateColumns = "Day      Month        Year";
inline constexpr std::string_view kSetTimeDaylightSaving = "Daylight Saving Time in force";
inline constexpr std::string_view kSetTimeSetToCurrent = "Set to current time";

// Goto Object
inline constexpr std::string_view kGotoObjectCaption = "Goto Object";
inline constexpr std::string_view kGotoNoBody = "- Solar System -";
inline constexpr std::string_view kGotoNoStar = "- Stars -";
inline constexpr std::string_view kGotoNoConstellation = "- Constellations -";
// Ends in "M", so a number written straight after it reads as a Messier designation such as M31.
inline constexpr std::string_view kGotoMessierLabel = "Messier Object: M";
inline constexpr std::string_view kGotoGo = "Go!";

// Goto RA/Declination and Goto Altitude/Azimuth
inline constexpr std::string_view kGotoRaDecCaption = "Goto RA/Declination";
inline constexpr std::string_view kGotoRaDecColumns = "Hrs/Degs      Minutes       Seconds";
// The Ra, Dec, Alt and Azm labels each end in a space that is part of the label text.
inline constexpr std::string_view kGotoRaLabel = "Ra ";
inline constexpr std::string_view kGotoDecLabel = "Dec ";
inline constexpr std::string_view kGotoAltAzCaption = "Goto Altitude/Azimuth";
inline constexpr std::string_view kGotoAltAzColumns = "Degrees    Minutes     Seconds";
inline constexpr std::string_view kGotoAltLabel = "Alt ";
inline constexpr std::string_view kGotoAzLabel = "Azm ";

// Find
inline constexpr std::string_view kFindCaption = "Find";
inline constexpr std::string_view kFindPrompt = "Name:";
inline constexpr std::string_view kFindGo = "Go!";
