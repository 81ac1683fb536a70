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

// Commands of menu 128, the command bar and accelerator table 128
constexpr int kCmdSetTimeDate = 32771;
constexpr int kCmdSetLocation = 32774;
constexpr int kCmdGotoObject = 32776;
constexpr int kCmdCurrentTime = 32777;
constexpr int kCmdGotoAltAzimuth = 32778;
constexpr int kCmdGotoRaDec = 32779;
constexpr int kCmdPeriodSettings = 32780;
constexpr int kCmdStartStopClock = 32781;
constexpr int kCmdMoonsOfJupiter = 32782;
constexpr int kCmdEphemeris = 32783;
constexpr int kCmdDisplayOptions = 32784;
constexpr int kCmdMagnitudeLegend = 32786;
constexpr int kCmdTimeAdvance = 32787;
constexpr int kCmdTimeRegress = 32788;
constexpr int kCmdZoomInFull = 32789;
constexpr int kCmdZoomOutFull = 32790;
constexpr int kCmdOrreryMode = 32791;
constexpr int kCmdQuickHorizon = 32794;
constexpr int kCmdQuickZenith = 32795;
constexpr int kCmdQuickDefault = 32796;
constexpr int kCmdQuickNorth = 32797;
constexpr int kCmdQuickSouth = 32798;
constexpr int kCmdQuickEast = 32799;
constexpr int kCmdTogglePlanets = 32800;
constexpr int kCmdToggleInvert = 32801;
constexpr int kCmdToggleStars = 32802;
constexpr int kCmdQuickWest = 32804;
constexpr int kCmdMagX1 = 32805;
constexpr int kCmdToggleOutlines = 32806;
constexpr int kCmdMagX100 = 32807;
constexpr int kCmdMagX25 = 32815;
constexpr int kCmdMagX75 = 32816;
constexpr int kCmdToggleMessier = 32822;
constexpr int kCmdToggleLabels = 32823;
constexpr int kCmdGotoMoon = 32836;
constexpr int kCmdGotoSun = 32837;
constexpr int kCmdGotoMercury = 32840;
constexpr int kCmdGotoVenus = 32841;
constexpr int kCmdGotoMars = 32842;
constexpr int kCmdGotoJupiter = 32843;
constexpr int kCmdGotoSaturn = 32844;
constexpr int kCmdToggleSunMoon = 32845;
constexpr int kCmdToggleGrid = 32847;
constexpr int kCmdMagX50 = 32900;
constexpr int kCmdLunarPhases = 32901;
constexpr int kCmdHelp = 57670;

// Dialogs of the application shell
constexpr int kDialogAbout = 100;
constexpr int kDialogMagnitudeLegend = 141;
constexpr int kDialogPeriodSettings = 146;

// Strings
constexpr int kStringDocumentTemplate = 128;
