#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

struct MoonDrawingOptions {
    bool venus = false;  // Venus's phase at a fixed radius
    bool small = false;  // a 12-pixel Moon without the photographic image
};

inline constexpr int kMinimumDiscRadius = 6;
inline constexpr int kMaximumDiscRadius = 120;
inline constexpr int kOversizeDiscRadius = 119;  // what a radius above the maximum becomes
inline constexpr int kPlainMoonRadius = 10;
inline constexpr int kVenusRadius = 5;
inline constexpr int kSmallMoonRadius = 12;

// Radius in pixels of a disc the Moon's apparent size, drawn to scale.
float ScaledDiscRadius(const SkyView& view);

// The Moon (or Venus) with its phase at (x, y): a disc, or the photographic
// image, with the unlit part covered by chords turned to the sky's angle.
void DrawMoon(SkyView& view, const Settings& settings, gfx::Handle dc, int x, int y, MoonDrawingOptions options);

// The Sun to scale: a disc of the Moon's apparent size, at least 6 pixels.
void DrawSunDisc(SkyView& view, gfx::Handle dc, int x, int y);
