#pragma once
#include <cstdint>

struct Settings;

// The view centre travels in the settings as signed whole degrees and whole
// minutes. An angle strictly between -1 and 0 has whole part 0, which carries
// no sign, so there the sign goes into the minutes instead (-0.5 becomes
// 0 degrees, -30 minutes). The rebuild rule (|whole| + minutes / 60, with the
// sign of the whole part applied) reads that back as -0.5, so the sign survives
// a save and reload.
struct ViewCentreParts {
    int32_t degrees = 0;
    int32_t minutes = 0;
};

// Splits an angle in decimal degrees: whole degrees truncated towards zero with
// the angle's sign, whole minutes truncated (not rounded), seconds dropped.
ViewCentreParts SplitViewCentreAngle(double degrees);

// Rebuilds decimal degrees from the parts (seconds 0).
double ViewCentreAngleFromParts(ViewCentreParts parts);

// Called at every presentation of the view: copies its centre into the four
// view-centre variables.
void StoreViewCentre(Settings& settings, double altitudeDegrees, double azimuthDegrees);

// The centre the view starts from after start-up or a document is opened.
double ViewCentreAltitude(const Settings& settings);
double ViewCentreAzimuth(const Settings& settings);
