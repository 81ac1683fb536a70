#pragma once
// The commands whose dialogs and side views live in dialogs/: one function each, called
// by the view for its command; the one place where each is opened and its result taken
// into the view.

class CNoctarisProView;

void OnSetTimeDate(CNoctarisProView& view);     // 32771, Set Time and Date (dialog 139)
void OnSetLocation(CNoctarisProView& view);     // 32774, Set Location (dialog 132)
void OnGotoObject(CNoctarisProView& view);      // 32776, Goto Object (dialog 138)
void OnFind(CNoctarisProView& view);            // 32910, Find (dialog 230)
void OnGotoRaDec(CNoctarisProView& view);       // 32779, Goto RA/Declination (dialog 140)
void OnGotoAltAzimuth(CNoctarisProView& view);  // 32778, Goto Altitude/Azimuth (dialog 196)
void OnDisplayOptions(CNoctarisProView& view);  // 32784, the Display Options sheet
void OnEphemeris(CNoctarisProView& view);       // 32783, Ephemeris (dialog 209)
void OnLunarPhases(CNoctarisProView& view);     // 32901, Lunar Calendar (dialog 214)
void OnMoonsOfJupiter(CNoctarisProView& view);  // 32782, Moons of Jupiter (dialog 199)
