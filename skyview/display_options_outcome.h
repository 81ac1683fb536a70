#pragma once
#include <cstdint>
#include <string_view>

#include "platform/gfx/handle.h"
#include "settings/display_flags.h"

struct SkyView;
struct Settings;

// Shown instead of the options sheet while the orrery is on.
inline constexpr std::string_view kOrreryOptionsMessage =
    "Please don't adjust the display settings\nwhile the Orrery Mode is active, thank you!";

// The sheet may be opened unless the orrery is on.
bool DisplayOptionsAllowed(const Settings& settings);

// What the sheet may change while it is open, remembered when it opens.
struct DisplayOptionsOpening {
    int16_t colourMode = 0;
    uint8_t invertColours = 0;
};
DisplayOptionsOpening OpenDisplayOptions(const Settings& settings);

// What the accepted sheet hands back: the switches as its pages left them (the stored
// entries are taken; the run-time ones are not the sheet's), and the magnitude limit.
struct DisplayOptionsChoice {
    DisplayFlags switches;
    int32_t starCountSetting = 0;
};

// The sheet accepted: the switches and the magnitude limit are taken over, smartStar is
// cleared, the palette is rebuilt when the colour mode (already set by the sheet) or the
// inversion changed since it opened, the positions are recomputed and the view presents.
// True when the palette changed, so that the whole window must be repainted.
bool AcceptDisplayOptions(SkyView& view, Settings& settings, gfx::Handle windowDc, const DisplayOptionsOpening& opening,
                          const DisplayOptionsChoice& choice);

// The sheet cancelled: only the colour mode, which the sheet changes while open, goes back.
void CancelDisplayOptions(Settings& settings, const DisplayOptionsOpening& opening);
