/*
 * Holds the English captions and labels of the four-page Display Options sheet as plain C strings,
 * one constant per caption, check box, radio button or static text, grouped under the page that
 * shows them. The matching page and control numbers are in resource_ids.h under parallel names,
 * for example kTextDisplayStars beside kGeneralStars. Only kFormatStarCount is a printf-style
 * format; kMagnitudeChoices is the one array.
 */
#pragma once
// Texts of the Display Options sheet.

inline constexpr const char* kOptionsSheetCaption = "Display Options";
// The tabs read General, Mode, Stars, Extras, but the page dialog numbers in resource_ids.h run
// Mode 210, General 211, Stars 212, Extras 213, so caption order and dialog number order differ.
inline constexpr const char* kOptionsGeneralCaption = "General";
inline constexpr const char* kOptionsModeCaption = "Mode";
inline constexpr const char* kOptionsStarsCaption = "Stars";
inline constexpr const char* kOptionsExtrasCaption = "Extras";

// General page
inline constexpr const char* kTextDisplayStars = "Display Stars";
inline constexpr const char* kTextDisplayMessier = "Display Messier objects";
inline constexpr const char* kTextDisplayPlanets = "Display Planets";
inline constexpr const char* kTextSolidHorizon = "Display Solid Horizon";
inline constexpr const char* kTextHideBelowHorizon = "Hide objects below horizon";
inline constexpr const char* kTextDisplayTrees = "Display Trees";
inline constexpr const char* kTextDisplaySunMoon = "Display Sun/Moon";
inline constexpr const char* kTextSunMoonToScale = "Draw Sun/Moon to scale";
inline constexpr const char* kTextRealisticMoon = "Display realistic moon graphic";
inline constexpr const char* kTextMilkyWay = "Display Milky Way";

// Mode page
inline constexpr const char* kTextModeStandard = "Standard (high contrast)";
inline constexpr const char* kTextModeRed = "Red (for protecting night vision)";
inline constexpr const char* kTextModeColour = "Color Display";
inline constexpr const char* kTextDisplayPictures = "Display Pictures";
inline constexpr const char* kTextInvertColours = "Invert Display Colours";
inline constexpr const char* kTextSmallFont = "Use smaller display font";
inline constexpr const char* kTextExternalObjects = "External Objects";

// Stars page
inline constexpr const char* kTextSmartStar = "SmartStar display";
// Reads as one sentence around the magnitude choice: "Show stars which are:", then an entry of
// kMagnitudeChoices, then "and brighter.".
inline constexpr const char* kTextShowStarsWhichAre = "Show stars which are:";
inline constexpr const char* kTextAndBrighter = "and brighter.";
inline constexpr const char* kTextStarchart = "Starchart display";
inline constexpr const char* kTextColourStars = "Display stars in colour";
inline constexpr const char* kTextFixedStarCount = "Fixed number of stars displayed.";
// Takes one int through %d, so 500 gives "Up to 500 stars will be displayed.".
inline constexpr const char* kFormatStarCount = "Up to %d stars will be displayed.";
// Seven entries, where index i names magnitude i + 1: index 0 is "1st magnitude" and index 6 is
// "7th magnitude".
inline constexpr const char* kMagnitudeChoices[] = {"1st magnitude", "2nd magnitude", "3rd magnitude",
                                                    "4th magnitude", "5th magnitude", "6th magnitude",
                                                    "7th magnitude"};

// Extras page
inline constexpr const char* kTextObjectName = "Display object name";
inline constexpr const char* kTextCompassPoints = "Draw N,S,E,W on horizon";
inline constexpr const char* kTextOutlines = "Constellation Outlines";
inline constexpr const char* kTextSights = "Draw sights in centre of screen";
inline constexpr const char* kTextTimeAndPosition = "Display Time/Current co-ords";
inline constexpr const char* kTextGrid = "Draw RA/Dec grid";
inline constexpr const char* kTextHourglass = "Display hourglass cursor";
inline constexpr const char* kTextEcliptic = "Draw Plane of Ecliptic";
inline constexpr const char* kTextGauge = "Draw compass/height gauge";
inline constexpr const char* kTextCursorPad = "Cursor pad time/zoom";
