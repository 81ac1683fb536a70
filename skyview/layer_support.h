#pragma once
// Small pieces every sky layer shares.
#include <span>
#include <string_view>

#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"
#include "settings/settings.h"
#include "skyview/projection.h"

// Either switch hides what lies below the horizon.
inline bool HidesBelowHorizon(const Settings& settings) {
    return IsOn(settings, DisplayFlag::hideBelowHorizon) || IsOn(settings, DisplayFlag::solidHorizon);
}

// The screen pixel of a projected point, truncated.
gfx::Point ScreenPixel(const SkyViewState& state, const ProjectedPoint& point);

// A projected point in the clipping frame (centred, y down).
inline int CentredX(const ProjectedPoint& point) { return static_cast<int>(-point.x); }
inline int CentredY(const ProjectedPoint& point) { return static_cast<int>(-point.y); }

// Each of red, green and blue replaced by 255 minus its value.
gfx::Colour Complement(gfx::Colour colour);

// Depths up to this count as drawable for the line layers (the program's value of pi).
inline constexpr double kLineDepthLimit = 3.14159264907;

// A name drawn beside a marked point: the leader line is drawn by the caller.
// Left-aligned on one line in (x - 32, y + 8, x + 96, y + 28).
void DrawNameBeside(gfx::Handle dc, gfx::Point pixel, std::string_view name);

// True when the box shares pixels with any of the boxes (right and bottom edges excluded).
bool OverlapsAny(const gfx::Rect& box, std::span<const gfx::Rect> boxes);

// The leader from a point to (x - 12, y + 16) used by names and user objects.
void DrawNameLeader(gfx::Handle dc, gfx::Point pixel);
