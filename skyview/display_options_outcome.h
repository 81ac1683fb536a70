#pragma once
#include <string_view>

#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// Shown instead of the options sheet while the orrery is on.
inline constexpr std::string_view kOrreryOptionsMessage =
    "Please don't adjust the display settings\nwhile the Orrery Mode is active, thank you!";

// The sheet may be opened unless the orrery is on.
bool DisplayOptionsAllowed(const Settings& settings);

// The view after the sheet was accepted (the sheet has stored the switches, the magnitude
// limit and the colour mode): the palette rebuilt when the colour mode or the inversion
// changed, the positions recomputed, the picture rendered and presented.
void ShowAcceptedDisplayOptions(SkyView& view, Settings& settings, gfx::Handle windowDc, bool paletteChanged);
