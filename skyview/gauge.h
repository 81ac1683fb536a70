#pragma once
#include <cstdint>

#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"

struct SkyView;
struct SkyViewState;

// The compass and height gauge in the top-right corner of the sky. Taps there set
// the centre: the altitude strip along the right edge maps a height of ±12 pixels
// about y = 32 to the sine of the altitude, the compass beside it maps the
// bearing from its middle to the azimuth, north up. The drawing and the tap
// mapping share this geometry, so a tap where a value shows sets that value.
inline constexpr int kGaugeAreaWidth = 60;   // from the right edge of the screen
inline constexpr int kGaugeAreaHeight = 56;  // from the top
inline constexpr int kGaugeMiddleY = 32;
inline constexpr int kAltitudeStripWidth = 18;  // from the right edge
inline constexpr int kAltitudeStripHalfHeight = 12;
inline constexpr int kCompassMiddleFromRight = 36;
inline constexpr int kCompassRadius = 15;

// True when the pixel lies in the gauge's area (where taps go to the gauge).
bool IsInGaugeArea(const SkyViewState& state, int x, int y);

// What a tap on the gauge at (tapX, tapY) asks for: the new signed whole degrees
// of the centre's altitude (on the strip) or azimuth (on the compass; between
// -180 and 180, wrapped by the next normalisation). Minutes and seconds stay.
struct GaugeTapTarget {
    bool altitude = false;  // else the azimuth
    int32_t wholeDegrees = 0;
};
GaugeTapTarget GaugeTapCentre(const SkyViewState& state, int tapX, int tapY);

// Where the gauge shows an altitude (degrees) on its strip, and an azimuth
// (degrees) at the rim of its compass: pixels whose tap gives that value back.
gfx::Point AltitudeMarkPixel(const SkyViewState& state, double altitudeDegrees);
gfx::Point AzimuthMarkPixel(const SkyViewState& state, double azimuthDegrees);

// Draws the gauge for the view's centre with the palette's pens.
void DrawGauge(SkyView& view, gfx::Handle dc);
