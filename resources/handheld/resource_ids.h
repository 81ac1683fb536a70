/*
 * Names the numeric resource identifiers of the handheld program: bitmaps, menu and accelerator
 * commands, dialogs, one string, and the controls inside each dialog. Each block covers one
 * resource kind or one dialog, with that dialog's controls listed beneath it. A number may repeat
 * between blocks, because bitmaps, dialogs and commands are separate kinds, and a control number
 * belongs to its dialog. Within any one dialog or options page, the control numbers listed here
 * are all distinct.
 */
#pragma once
// Resource numbers of the handheld program.

// Bitmaps
constexpr int kBitmapCommandBar = 128;     // command bar button images, 16 by 16 cells
// The sizes in these comments are width by height in pixels.
constexpr int kBitmapWorldMap = 143;       // location dialog map, 164 by 116
constexpr int kBitmapOrreryEarth = 144;    // the Earth in the orrery, 7 by 7
constexpr int kBitmapTreeMask = 152;       // tree AND mask, 14 by 28
// There are two tree images: kBitmapTreeColour for colour display mode and kBitmapTreePlain, 220,
// for the standard and red modes.
constexpr int kBitmapTreeColour = 155;     // tree image, colour display mode
constexpr int kBitmapTwilight = 159;       // sky gradient, 5 columns by 320 rows
constexpr int kBitmapBanner = 183;         // dialog title banner, 240 by 41
constexpr int kBitmapMoon = 202;           // full Moon, 80 by 80
// The Sun and the planets take 210 and 212 to 219; 211 is not used in this list.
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
// The command numbers run from 32771 to 32910 with gaps, and each one is distinct. One number
// serves the menu 128 item, the command bar button and the accelerator that issue the same
// command.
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
// The magnification commands are not numbered in order of their factor: X1 is 32805, X25 is 32815,
// X50 is 32900, X75 is 32816 and X100 is 32807.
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
constexpr int kCmdFind = 32910;
// Lies outside the 32771 to 32910 run of the other commands.
constexpr int kCmdHelp = 57670;

// Dialogs of the application shell
constexpr int kDialogAbout = 100;
constexpr int kDialogMagnitudeLegend = 141;
constexpr int kDialogPeriodSettings = 146;

// Strings
constexpr int kStringDocumentTemplate = 128;

// Set Location dialog
constexpr int kDialogSetLocation = 132;
// The Set Location fields come with spin controls, but the pairs are not numbered in one pattern:
// longitude degrees is 1007 with spin 1006, while latitude degrees is 1018 with spin 1019.
constexpr int kLocationLongitudeSpin = 1006;          // longitude degrees arrows
constexpr int kLocationLongitudeDegrees = 1007;
constexpr int kLocationLongitudeMinutes = 1008;
constexpr int kLocationLongitudeMinutesSpin = 1010;
constexpr int kLocationLongitudeSeconds = 1011;
constexpr int kLocationLongitudeSecondsSpin = 1012;
constexpr int kLocationLatitudeSeconds = 1013;
constexpr int kLocationLatitudeSecondsSpin = 1014;
constexpr int kLocationLatitudeMinutes = 1015;
constexpr int kLocationLatitudeMinutesSpin = 1017;
constexpr int kLocationLatitudeDegrees = 1018;
constexpr int kLocationLatitudeSpin = 1019;           // latitude degrees arrows
constexpr int kLocationZone = 1022;
constexpr int kLocationZoneSpin = 1023;
constexpr int kLocationFromWorldClock = 1024;
constexpr int kLocationOpenWorldClock = 1025;
constexpr int kLocationCityList = 1086;
constexpr int kLocationLatitudeMarker = 1087;         // "N" or "S"
constexpr int kLocationLongitudeMarker = 1088;        // "E" or "W"

// Set Time and Date dialog
constexpr int kDialogSetTime = 139;
// Here 1006 is kTimeMinutes, while in Set Location it is kLocationLongitudeSpin, so a control
// number only identifies a control together with its dialog.
constexpr int kTimeHoursSpin = 1002;
constexpr int kTimeMinutesSpin = 1003;
constexpr int kTimeSeconds = 1004;
constexpr int kTimeMinutes = 1006;
constexpr int kTimeDaySpin = 1010;
constexpr int kTimeMonthSpin = 1011;
constexpr int kTimeYearSpin = 1012;
constexpr int kTimeYear = 1013;
constexpr int kTimeDay = 1014;
constexpr int kTimeMonth = 1015;
constexpr int kTimeSecondsSpin = 1017;
constexpr int kTimeHours = 1020;
constexpr int kTimeSetToCurrent = 1021;
constexpr int kTimeDaylightSaving = 1104;

// Goto Object dialog
constexpr int kDialogGotoObject = 138;
constexpr int kGotoMessierNumber = 1107;
constexpr int kGotoMessierSpin = 1108;
constexpr int kGotoSolarSystem = 1109;
constexpr int kGotoStars = 1110;
constexpr int kGotoConstellations = 1111;

// Goto RA/Declination dialog
constexpr int kDialogGotoRaDec = 140;
// Fields and spins alternate from 1041 to 1052: a field at n has its spin at n + 1, for example
// kGotoDecMinutes 1049 and kGotoDecMinutesSpin 1050.
constexpr int kGotoRaHours = 1041;
constexpr int kGotoRaHoursSpin = 1042;
constexpr int kGotoRaMinutes = 1043;
constexpr int kGotoRaMinutesSpin = 1044;
constexpr int kGotoRaSeconds = 1045;
constexpr int kGotoRaSecondsSpin = 1046;
constexpr int kGotoDecDegrees = 1047;
constexpr int kGotoDecDegreesSpin = 1048;
constexpr int kGotoDecMinutes = 1049;
constexpr int kGotoDecMinutesSpin = 1050;
constexpr int kGotoDecSeconds = 1051;
constexpr int kGotoDecSecondsSpin = 1052;

// Goto Altitude/Azimuth dialog
constexpr int kDialogGotoAltAz = 196;
// The six fields are numbered first (1030 to 1035) and their spins after (1036 to 1040). The last
// spin, kGotoAzSecondsSpin, sits apart at 1083.
constexpr int kGotoAltDegrees = 1030;
constexpr int kGotoAltMinutes = 1031;
constexpr int kGotoAltSeconds = 1032;
constexpr int kGotoAzDegrees = 1033;
constexpr int kGotoAzMinutes = 1034;
constexpr int kGotoAzSeconds = 1035;
constexpr int kGotoAltDegreesSpin = 1036;
constexpr int kGotoAltMinutesSpin = 1037;
constexpr int kGotoAltSecondsSpin = 1038;
constexpr int kGotoAzDegreesSpin = 1039;
constexpr int kGotoAzMinutesSpin = 1040;
constexpr int kGotoAzSecondsSpin = 1083;

// Display Options sheet: its four pages.
constexpr int kDialogOptionsMode = 210;
// The page numbers are listed in numeric order, not in the General, Mode, Stars, Extras order of
// the sheet's captions.
constexpr int kDialogOptionsGeneral = 211;
constexpr int kDialogOptionsStars = 212;
constexpr int kDialogOptionsExtras = 213;
// General page
constexpr int kGeneralStars = 1030;
// Each page has its own control numbers, so 1046 is kGeneralTrees here, kStarsStarchart on the
// Stars page and kExtrasEcliptic on the Extras page.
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
// The three mode radios use 1116 to 1118 in the order red, standard, colour, not in the order they
// are listed.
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
// The Jupiter buttons use 1117 to 1122; 1117 and 1118 also name the mode radios and ephemeris
// lines of other dialogs.
constexpr int kJupiterForward = 1117;
constexpr int kJupiterBackward = 1118;
constexpr int kJupiterFastForward = 1119;
constexpr int kJupiterFastBackward = 1120;
constexpr int kJupiterStop = 1121;
constexpr int kJupiterReset = 1122;

// Ephemeris
constexpr int kDialogEphemeris = 209;
constexpr int kEphemerisTitle = 1115;
// The ephemeris lines use 1115 and 1117 to 1128, with 1116 unused. Mercury (1127) and the moon
// phase (1128) come after the outer planets and the user line in numeric order.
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

// Find: a name typed, the objects it names listed below
constexpr int kDialogFind = 230;
constexpr int kFindText = 1190;
constexpr int kFindList = 1191;
