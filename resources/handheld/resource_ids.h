#pragma once
// Resource numbers of the handheld program.

// Bitmaps
constexpr int kBitmapCommandBar = 128;     // command bar button images, 16 by 16 cells
constexpr int kBitmapWorldMap = 143;       // location dialog map, 164 by 116
constexpr int kBitmapOrreryEarth = 144;    // the Earth in the orrery, 7 by 7
constexpr int kBitmapTreeMask = 152;       // tree AND mask, 14 by 28
constexpr int kBitmapTreeColour = 155;     // tree image, colour display mode
constexpr int kBitmapTwilight = 159;       // sky gradient, 5 columns by 320 rows
constexpr int kBitmapBanner = 183;         // dialog title banner, 240 by 41
constexpr int kBitmapMoon = 202;           // full Moon, 80 by 80
constexpr int kBitmapSun = 210;            // 19 by 19
constexpr int kBitmapMars = 212;           // 7 by 7
constexpr int kBitmapMercury = 213;        // 5 by 5
constexpr int kBitmapVenus = 214;          // 9 by 9
constexpr int kBitmapJupiter = 215;        // 11 by 10
constexpr int kBitmapSaturn = 216;         // 10 by 10
constexpr int kBitmapUranus = 217;         // 9 by 9
constexpr int kBitmapNeptune = 218;        // 7 by 7
constexpr int kBitmapPluto = 219;          // 5 by 5
constexpr int kBitmapTreePlain = 220;      // tree image, standard and red modes

// Display Options sheet: its four pages.
constexpr int kDialogOptionsMode = 210;
constexpr int kDialogOptionsGeneral = 211;
constexpr int kDialogOptionsStars = 212;
constexpr int kDialogOptionsExtras = 213;
// General page
constexpr int kGeneralStars = 1030;
constexpr int kGeneralMessier = 1037;
constexpr int kGeneralPlanets = 1029;
constexpr int kGeneralSolidHorizon = 1028;
constexpr int kGeneralHideBelowHorizon = 1038;
constexpr int kGeneralTrees = 1046;
constexpr int kGeneralSunMoon = 1039;
constexpr int kGeneralSunMoonToScale = 1041;
constexpr int kGeneralRealisticMoon = 1045;
constexpr int kGeneralMilkyWay = 1047;
// Mode page
constexpr int kModeStandardRadio = 1117;
constexpr int kModeRedRadio = 1116;
constexpr int kModeColourRadio = 1118;
constexpr int kModePictures = 1033;
constexpr int kModeInvert = 1032;
constexpr int kModeSmallFont = 1034;
constexpr int kModeExternal = 1026;
// Stars page
constexpr int kStarsSmartStar = 1048;
constexpr int kStarsMagnitude = 1065;
constexpr int kStarsStarchart = 1046;
constexpr int kStarsColour = 1047;
constexpr int kStarsCount = 1017;
// Extras page
constexpr int kExtrasLabels = 1035;
constexpr int kExtrasCompassPoints = 1033;
constexpr int kExtrasOutlines = 1040;
constexpr int kExtrasSights = 1031;
constexpr int kExtrasTimeAndPosition = 1036;
constexpr int kExtrasGrid = 1042;
constexpr int kExtrasHourglass = 1043;
constexpr int kExtrasEcliptic = 1046;
constexpr int kExtrasGauge = 1047;
constexpr int kExtrasCursorPad = 1048;

// Moons of Jupiter
constexpr int kDialogJupiterMoons = 199;
constexpr int kJupiterForward = 1117;
constexpr int kJupiterBackward = 1118;
constexpr int kJupiterFastForward = 1119;
constexpr int kJupiterFastBackward = 1120;
constexpr int kJupiterStop = 1121;
constexpr int kJupiterReset = 1122;

// Ephemeris
constexpr int kDialogEphemeris = 209;
constexpr int kEphemerisTitle = 1115;
constexpr int kEphemerisSun = 1117;
constexpr int kEphemerisMoon = 1118;
constexpr int kEphemerisMoonPhase = 1128;
constexpr int kEphemerisMercury = 1127;
constexpr int kEphemerisVenus = 1119;
constexpr int kEphemerisMars = 1120;
constexpr int kEphemerisJupiter = 1121;
constexpr int kEphemerisSaturn = 1122;
constexpr int kEphemerisUranus = 1123;
constexpr int kEphemerisNeptune = 1124;
constexpr int kEphemerisPluto = 1125;
constexpr int kEphemerisUser = 1126;

// Lunar Calendar: painted, no controls
constexpr int kDialogLunarCalendar = 214;
