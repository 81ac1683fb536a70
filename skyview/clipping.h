#pragma once
#include <cstdint>

#include "skyview/sky_view_state.h"

// A segment in pixels relative to the screen centre, in the clipping frame
// (a projected point (x, y) enters it as (-x, -y)).
struct CentredSegment {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct ClippedSegment {
    bool accepted = false;
    CentredSegment segment;  // the moved endpoints when accepted
};

// Cuts a segment to the screen rectangle -halfWidth..halfWidth, -halfHeight..halfHeight.
ClippedSegment ClipSegment(const SkyViewState& state, CentredSegment segment);
