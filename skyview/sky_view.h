#pragma once
#include <optional>

#include "field/mount_pointing.h"
#include "platform/gfx/colour.h"
#include "platform/system/system_colours.h"
#include "skyview/orrery.h"
#include "skyview/palette.h"
#include "skyview/sky_scene.h"
#include "skyview/sky_view_state.h"
#include "skyview/star_cells.h"
#include "skyview/surfaces.h"
#include "skyview/trees.h"
#include "skyview/view_shell.h"

// Colours sampled from the frame's background, behind the texts drawn over it.
struct SampledBackgrounds {
    gfx::Colour textColour = gfx::kBlack;    // (4, 4): the text lines take its complement
    gfx::Colour timeLine = gfx::kBlack;      // (4, 8)
    gfx::Colour positionLine = gfx::kBlack;  // (4, 24)
    gfx::Colour equatorLine = gfx::kBlack;   // (4, 40)
    gfx::Colour popup = gfx::kBlack;         // (4, 52)
    gfx::Colour belowHorizon = gfx::kBlack;  // (4, screenHeight - 40)
};

// The records the sky view owns for its lifetime: where it looks, what it draws
// with, what it draws into and the sky it draws.
struct SkyView {
    SkyViewState state;
    Palette palette;
    SkySurfaces surfaces;
    SkyScene scene;
    StarCells starCells;  // the catalogue's stars by region of the sky, for culling
    TreeTable trees;
    SampledBackgrounds backgrounds;
    OrrerySavedMode orrerySaved;
    platform::SystemColours systemColours = platform::DefaultSystemColours();
    ViewShellRequests shell;
    // Where the connected telescope mount points; nothing while none is connected.
    std::optional<field::MountPointing> mount;
};
