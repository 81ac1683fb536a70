#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The label entries the names layer draws: [first, last). Constellation names
// come only with the outlines, star names only with the stars.
struct LabelRange {
    int first = 0;
    int last = 0;
};
LabelRange LabelRangeFor(const Settings& settings);

// Constellation and bright-star names.
void DrawLabels(SkyView& view, const Settings& settings, gfx::Handle dc);
