/*
 * The setters store a centre or a scale as given and mark what must be redone. Normalise later
 * folds in the pending steps, brings both values into range and derives the equatorial centre from
 * the time.
 */
#include "skyview/view_operations.h"

#include <algorithm>
#include <cmath>

#include "engine/coordinates.h"
#include "engine/numeric.h"

void Normalise(SkyViewState& state, const TimeBase& time) {
    double altitude = Value(state.centreAltitude) + state.altitudeStep;
    double azimuth = Value(state.centreAzimuth) - state.azimuthStep;
    // Exactly ±90 stays; beyond it the view backs off by a degree.
    if (altitude > 90.0) altitude = 89.0;
    if (altitude < -90.0) altitude = -89.0;
    // Only a single wrap is done: an azimuth step of -5 from 359 gives 364, which becomes 4.
    if (azimuth >= 360.0) azimuth -= 360.0;
    if (azimuth < 0.0) azimuth += 360.0;
    SetValue(state.centreAltitude, altitude);
    SetValue(state.centreAzimuth, azimuth);
    state.altitudeStep = 0;
    state.azimuthStep = 0;

    EquatorialHours centre = HorizontalToEquatorial(time, ToRadians(azimuth), ToRadians(altitude));
    SetValue(state.centreRightAscension, centre.rightAscension);
    SetValue(state.centreDeclination, centre.declination);

    if (state.fieldScale > kMaximumFieldScale) state.fieldScale = kMaximumFieldScale;
    if (state.fieldScale < kMinimumFieldScale) state.fieldScale = kMinimumFieldScale;
    state.centreTrigValid = false;
}

void SetCentre(SkyViewState& state, double altitudeDegrees, double azimuthDegrees) {
    SetValue(state.centreAltitude, altitudeDegrees);
    SetValue(state.centreAzimuth, azimuthDegrees);
    state.centreTrigValid = false;
    state.needsRender = true;
}

void SetFieldScale(SkyViewState& state, double fieldScale) { state.fieldScale = fieldScale; }

bool ScaleField(SkyViewState& state, double factor, bool shiftHeld) {
    // The limits only stop a step that starts at or past them. A step from just inside can
    // overshoot, and the next Normalise clamps the result.
    if (state.fieldScale <= kMinimumFieldScale && factor < 1.0) return false;
    if (state.fieldScale >= kMaximumFieldScale && factor > 1.0) return false;
    state.fieldScale *= factor;
    if (shiftHeld) state.fieldScale *= factor;
    state.needsRender = true;
    return true;
}

double MagnificationLabel(double fieldScale) {
    // Near a field scale of 1 the formula runs off to infinity; keep it printable.
    constexpr double kLargestLabel = 99999.0;
    double label = 125.0 - std::trunc(100.0 * (-0.5 / std::log10(fieldScale)));
    // A negative scale gives NaN, which clamp would pass through. At a scale of 1 the division
    // goes infinite and the clamp keeps 99999. At a scale of 10 the label is 125 + 50 = 175.
    if (std::isnan(label)) return kLargestLabel;
    return std::clamp(label, -kLargestLabel, kLargestLabel);
}
