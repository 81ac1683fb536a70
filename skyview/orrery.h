#pragma once
#include <cstdint>

#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The colour mode and inversion in force when the orrery was entered; put back
// when it is left.
struct OrrerySavedMode {
    int16_t colourMode = 0;
    uint8_t invertColours = 0;
};

inline constexpr gfx::Point kOrreryCentre{120, 130};
inline constexpr int kOrreryRingSpacing = 10;  // pixels between orbits
inline constexpr int kOrreryEarthRadius = 40;

// Orbit radius in pixels of a planet (1-8): Mercury 20 ... Pluto 100; 0 otherwise.
int OrreryOrbitRadius(int body);

// Where a planet with the stored heliocentric angle (radians) sits on an orbit of
// the radius: a zero angle lies 45 degrees clockwise from the top, increasing
// angles turn counter-clockwise.
gfx::Point OrreryPlanetPosition(double storedAngle, int orbitRadius);
// The Earth, on its orbit by the planets' rule, from the heliocentric angle stored
// with the Sun.
gfx::Point OrreryEarthPosition(double storedAngle);

// The schematic top view of the solar system, drawn instead of the sky.
void DrawOrrery(SkyView& view, const Settings& settings, gfx::Handle dc);

// Switches orrery mode: entering saves the colour mode and inversion and uses
// standard, not inverted; leaving restores them. Rebuilds the palette and presents.
void ToggleOrrery(SkyView& view, Settings& settings, gfx::Handle windowDc);
