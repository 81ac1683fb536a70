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
constexpr int kIdcGeneralStars = 1030;
constexpr int kIdcGeneralMessier = 1037;
constexpr int kIdcGeneralPlanets = 1029;
constexpr int kIdcGeneralSolidHorizon = 1028;
constexpr int kIdcGeneralHideBelowHorizon = 1038;
constexpr int kIdcGeneralTrees = 1046;
constexpr int kIdcGeneralSunMoon = 1039;
constexpr int kIdcGeneralSunMoonToScale = 1041;
constexpr int kIdcGeneralRealisticMoon = 1045;
constexpr int kIdcGeneralMilkyWay = 1047;
// Mode page
constexpr int kIdcModeStandard = 1117;
constexpr int kIdcModeRed = 1116;
constexpr int kIdcModeColour = 1118;
constexpr int kIdcModePictures = 1033;
constexpr int kIdcModeInvert = 1032;
constexpr int kIdcModeSmallFont = 1034;
constexpr int kIdcModeExternal = 1026;
// Stars page
constexpr int kIdcStarsSmartStar = 1048;
constexpr int kIdcStarsMagnitude = 1065;
constexpr int kIdcStarsStarchart = 1046;
constexpr int kIdcStarsColour = 1047;
constexpr int kIdcStarsCount = 1017;
// Extras page
constexpr int kIdcExtrasLabels = 1035;
constexpr int kIdcExtrasCompassPoints = 1033;
constexpr int kIdcExtrasOutlines = 1040;
constexpr int kIdcExtrasSights = 1031;
constexpr int kIdcExtrasTimeAndPosition = 1036;
constexpr int kIdcExtrasGrid = 1042;
constexpr int kIdcExtrasHourglass = 1043;
constexpr int kIdcExtrasEcliptic = 1046;
constexpr int kIdcExtrasGauge = 1047;
constexpr int kIdcExtrasCursorPad = 1048;

// Moons of Jupiter
constexpr int kDialogJupiterMoons = 199;
constexpr int kIdcJupiterForward = 1117;
constexpr int kIdcJupiterBackward = 1118;
constexpr int kIdcJupiterFastForward = 1119;
constexpr int kIdcJupiterFastBackward = 1120;
constexpr int kIdcJupiterStop = 1121;
constexpr int kIdcJupiterReset = 1122;

// Ephemeris
constexpr int kDialogEphemeris = 209;
constexpr int kIdcEphemerisTitle = 1115;
constexpr int kIdcEphemerisSun = 1117;
constexpr int kIdcEphemerisMoon = 1118;
constexpr int kIdcEphemerisMoonPhase = 1128;
constexpr int kIdcEphemerisMercury = 1127;
constexpr int kIdcEphemerisVenus = 1119;
constexpr int kIdcEphemerisMars = 1120;
constexpr int kIdcEphemerisJupiter = 1121;
constexpr int kIdcEphemerisSaturn = 1122;
constexpr int kIdcEphemerisUranus = 1123;
constexpr int kIdcEphemerisNeptune = 1124;
constexpr int kIdcEphemerisPluto = 1125;
constexpr int kIdcEphemerisUser = 1126;

// Lunar Calendar: painted, no controls
constexpr int kDialogLunarCalendar = 214;
