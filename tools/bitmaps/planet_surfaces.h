#pragma once
// Surface colours of the planets and the Sun, as functions of the point on the globe, and the
// shaders that draw each of them as a disc of a given size.

#include "tools/bitmaps/land_mask.h"
#include "tools/bitmaps/sphere.h"

namespace bitmaps {

// The Sun: limb-darkened photosphere inside `discRadius` (pixels), a soft glow out to
// `glowRadius`; `detailed` adds granulation and sunspots for large pictures.
Shader SunShader(double cx, double cy, double discRadius, double glowRadius, bool detailed);

Shader MercuryShader(const DiscPlacement& disc);
Shader VenusShader(const DiscPlacement& disc);
Shader MarsShader(const DiscPlacement& disc);
// Jupiter is flattened: the disc is given with its equatorial radius; the polar radius follows.
// `bandSpread` (1 for true places) pushes the belts polewards for tiny images.
Shader JupiterShader(double cx, double cy, double equatorialRadius, double bandSpread);
// Saturn with its rings opened by the given tilt; the picture is as wide as the outer edge of
// the rings.
Shader SaturnShader(double cx, double cy, double ringOuterRadius, double ringTiltDeg);
Shader UranusShader(const DiscPlacement& disc);
Shader NeptuneShader(const DiscPlacement& disc);
Shader PlutoShader(const DiscPlacement& disc);
Shader EarthShader(const DiscPlacement& disc, const LandMask& land);

// Disc of radius r (pixels) centred at (cx, cy).
inline DiscPlacement Disc(double cx, double cy, double r) { return {cx, cy, r, r}; }

}  // namespace bitmaps
