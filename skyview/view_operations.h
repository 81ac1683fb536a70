#pragma once
#include "engine/time_base.h"
#include "skyview/sky_view_state.h"

// Applies the pending steps and the limits, derives the centre's right
// ascension and declination, and invalidates the cached centre trigonometry.
// Run first in every frame.
void Normalise(SkyViewState& state, const TimeBase& time);

// Stores a new centre (decimal degrees); out-of-range values are corrected by
// the next normalisation.
void SetCentre(SkyViewState& state, double altitudeDegrees, double azimuthDegrees);

// Stores a field scale unchanged (clamped by the next normalisation).
void SetFieldScale(SkyViewState& state, double fieldScale);

// Multiplies the field scale by `factor` (twice with shift held), unless the
// field is already at the limit in that direction. Returns true when it changed,
// in which case the caller presents the view.
bool ScaleField(SkyViewState& state, double factor, bool shiftHeld);

// The number shown after "x" in the corner: 1 at the default preset, 100 at the
// narrowest field.
double MagnificationLabel(double fieldScale);
