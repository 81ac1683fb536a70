#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// What the Goto Object dialog hands back: its three list selections (0 for the heading
// entry) and the Messier number (0 for none).
struct GotoObjectChoice {
    int solarSystem = 0;    // i >= 1: BodyId i - 1
    int star = 0;           // i >= 1: named-object entry 31 + i
    int constellation = 0;  // i >= 1: named-object entry i - 1
    int messier = 0;        // m >= 1: Messier object m
};

// Centres the view on the first choice that is set, in the order above; a Messier object
// switches showMessier on first (recomputing the positions) when it is off. Presents and
// returns true when the view moved; with nothing chosen nothing happens.
bool CentreOnGotoChoice(SkyView& view, Settings& settings, gfx::Handle windowDc, const GotoObjectChoice& choice);

// After the Goto RA/Declination dialog has stored its values in the centre's right
// ascension and declination: the centre becomes that place in the sky now, its
// equatorial angles are derived back from the new centre, and the view presents.
void CentreOnEnteredEquatorial(SkyView& view, Settings& settings, gfx::Handle windowDc);

// After the Goto Altitude/Azimuth dialog has set the centre: render and present.
void ShowEnteredHorizontal(SkyView& view, Settings& settings, gfx::Handle windowDc);
