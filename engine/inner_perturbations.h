#pragma once
#include "engine/planet_corrections.h"

// Periodic corrections of Mercury (1), Venus (2) and Mars (3); any other id gives zeros.
// meanAnomalies[j] is the mean anomaly (radians) of planet j (1 Mercury ... 8 Pluto;
// index 0 unused); earthAnomaly the Earth's (the Sun's) mean anomaly; T centuries.
PlanetCorrections InnerPlanetCorrections(int bodyId, const double (&meanAnomalies)[9], double earthAnomaly,
                                         double T);
