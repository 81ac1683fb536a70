/*
 * ClipSegment keeps the part inside the view, and a rejected segment draws nothing. The kept ends
 * are shifted by half the view's width and height into pixels.
 */
#include "skyview/clip_line.h"

#include "platform/gfx/shapes.h"

void ClipLine(gfx::Handle dc, const SkyViewState& state, const CentredSegment& segment) {
    ClippedSegment clipped = ClipSegment(state, segment);
    if (!clipped.accepted) return;
    const CentredSegment& s = clipped.segment;
    gfx::MoveTo(dc, s.x1 + state.halfWidth, s.y1 + state.halfHeight);
    gfx::LineTo(dc, s.x2 + state.halfWidth, s.y2 + state.halfHeight);
}
