#pragma once

struct SkyScene;
struct Settings;

// Positions the catalogue entries the shown layers need: the stars for the
// magnitude limit, the user objects once read, the Messier objects, the figures
// and the labels; and lets the extension library compute its external objects.
void UpdateCataloguePositions(SkyScene& scene, const Settings& settings);

// Recomputing all positions: the bodies (ComputeAll) and then the catalogues.
void RecomputePositions(SkyScene& scene, const Settings& settings);
