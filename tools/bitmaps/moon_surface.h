#pragma once
// The full Moon as seen from the Earth, north up: maria at their real places, bright rayed
// craters, evenly lit (the phase is drawn over it by the program).

#include "tools/bitmaps/sphere.h"

namespace bitmaps {

Shader MoonShader(const DiscPlacement& disc);

}  // namespace bitmaps
