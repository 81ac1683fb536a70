/*
 * Maps menu commands onto the sky view. Small tables tie command ids to a field scale, a fixed
 * altitude or azimuth, a body, or a display switch. RunViewCommand tries the magnifications, the
 * quick views, the Default view, the gotos and the toggles in turn, acts on the first match, then
 * renders and presents. A command in none of them returns false and leaves the view undrawn, so
 * the caller can handle it.
 */
#include "skyview/view_commands.h"

#include <array>

#include "engine/body_state.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/catalogue_update.h"
#include "skyview/centre_on_body.h"
#include "skyview/layer_support.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"

namespace {

struct Magnification {
    int command;
    double fieldScale;
};
// Two commands share the narrowest field, 0.01.
constexpr std::array<Magnification, 7> kMagnifications = {{
    {kCmdMagX1, 0.397},
    {kCmdMagX25, 0.318},
    {kCmdMagX50, 0.219},
    {kCmdMagX75, 0.1},
    {kCmdMagX100, 0.01},
    {kCmdZoomInFull, 0.01},
    {kCmdZoomOutFull, 2.0},
}};

// A quick view sets the altitude, the azimuth, or both (a negative value keeps the current one).
struct QuickView {
    int command;
    double altitude;
    double azimuth;
};
// Compared with == against the table values, so it must differ from every real coordinate listed
// here.
constexpr double kKeep = -1000.0;
constexpr std::array<QuickView, 6> kQuickViews = {{
    {kCmdQuickHorizon, 0.0, kKeep},
    {kCmdQuickZenith, 90.0, kKeep},
    {kCmdQuickNorth, kKeep, 0.0},
    {kCmdQuickSouth, kKeep, 180.0},
    {kCmdQuickEast, kKeep, 90.0},
    {kCmdQuickWest, kKeep, 270.0},
}};

struct QuickGoto {
    int command;
    BodyId body;
};
constexpr std::array<QuickGoto, 7> kQuickGotos = {{
    {kCmdGotoSun, BodyId::Sun},
    {kCmdGotoMoon, BodyId::Moon},
    {kCmdGotoMercury, BodyId::Mercury},
    {kCmdGotoVenus, BodyId::Venus},
    {kCmdGotoMars, BodyId::Mars},
    {kCmdGotoJupiter, BodyId::Jupiter},
    {kCmdGotoSaturn, BodyId::Saturn},
}};

struct Toggle {
    int command;
    DisplayFlag flag;
};
constexpr std::array<Toggle, 8> kToggles = {{
    {kCmdToggleStars, DisplayFlag::showStars},
    {kCmdTogglePlanets, DisplayFlag::showPlanets},
    {kCmdToggleOutlines, DisplayFlag::showOutlines},
    {kCmdToggleLabels, DisplayFlag::showLabels},
    {kCmdToggleMessier, DisplayFlag::showMessier},
    {kCmdToggleSunMoon, DisplayFlag::showSunMoon},
    {kCmdToggleGrid, DisplayFlag::showGrid},
    {kCmdToggleInvert, DisplayFlag::invertColours},
}};

// The "Default" quick view: north, 5 degrees up, the default field and switches.
constexpr double kDefaultAltitude = 5.0;
constexpr double kDefaultFieldScale = 0.4;

// Returns the first entry whose command matches, or null. The cast gives both returns the same
// pointer type, so the auto return type can be deduced.
template <typename Table>
const auto* FindCommand(const Table& table, int command) {
    for (const auto& entry : table)
        if (entry.command == command) return &entry;
    return static_cast<const typename Table::value_type*>(nullptr);
}

void ResetToDefaultView(SkyView& view, Settings& settings) {
    // Read before the defaults overwrite it, so the palette is rebuilt only when the reset flips
    // the inversion.
    const uint8_t inverted = settings.displayFlags[DisplayFlag::invertColours];
    SetCentre(view.state, kDefaultAltitude, 0.0);
    view.state.fieldScale = kDefaultFieldScale;
    ApplyDefaultDisplayFlags(settings.displayFlags);
    if (settings.displayFlags[DisplayFlag::invertColours] != inverted)
        BuildPalette(view.palette, settings, view.systemColours);
}

void Toggle(SkyView& view, Settings& settings, DisplayFlag flag) {
    uint8_t& value = settings.displayFlags[flag];
    // Any non-zero value turns off and zero turns on.
    value = value ? 0 : 1;
    // Inversion changes only the colours; the other switches change which objects are placed, so
    // positions are recomputed.
    if (flag == DisplayFlag::invertColours)
        BuildPalette(view.palette, settings, view.systemColours);
    else
        UpdateCataloguePositions(view.scene, settings);
}

}  // namespace

bool IsQuickGotoCommand(int command) { return FindCommand(kQuickGotos, command) != nullptr; }

bool RunViewCommand(SkyView& view, Settings& settings, gfx::Handle windowDc, int command) {
    SkyViewState& state = view.state;
    if (const auto* magnification = FindCommand(kMagnifications, command)) {
        // Only this preset asks the shell to refresh its command bar, and only when the hook is
        // set.
        if (command == kCmdMagX100 && view.shell.refreshCommandBar) view.shell.refreshCommandBar();
        SetFieldScale(state, magnification->fieldScale);
    } else if (const auto* quick = FindCommand(kQuickViews, command)) {
        // For example, South from (20, 100) keeps the altitude of 20 and gives (20, 180).
        SetCentre(state, quick->altitude == kKeep ? Value(state.centreAltitude) : quick->altitude,
                  quick->azimuth == kKeep ? Value(state.centreAzimuth) : quick->azimuth);
    } else if (command == kCmdQuickDefault) {
        ResetToDefaultView(view, settings);
    } else if (const auto* body = FindCommand(kQuickGotos, command)) {
        CentreOnBody(state, view.scene.bodies, static_cast<int>(body->body));
    } else if (const auto* toggle = FindCommand(kToggles, command)) {
        Toggle(view, settings, toggle->flag);
    } else {
        // No render for a command this view does not own.
        return false;
    }
    RenderAndPresent(view, settings, windowDc);
    return true;
}
