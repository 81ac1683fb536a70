/*
 * Builds the main frame's resources as plain data that is freshly made on each call, with no
 * shared state. The application's document template takes the menus. CMainFrame::OnCreateFrame
 * adds the command bar buttons, then sets the tooltips and the accelerator table. Entries are
 * matched to each other only by their position in these vectors, so the order of menu items,
 * buttons and tips matters.
 */
#include "shell/frame_resources.h"

#include "platform/ui/framework_ids.h"
#include "platform/ui/message.h"
#include "resources/handheld/resource_ids.h"
#include "shell/scope_commands.h"
#include "shell/telescope_dialog.h"

namespace {

// The framework's editing and pane commands: the keys exist, the program has no handler.
constexpr int kCmdEditUndo = 57643;
constexpr int kCmdEditCut = 57635;
constexpr int kCmdEditCopy = 57634;
constexpr int kCmdEditPaste = 57637;
// These ids appear only in the accelerator table below, so those keys send their commands without
// any handler here.
constexpr int kCmdNextPane = 57680;
constexpr int kCmdPreviousPane = 57681;

using ui::MenuCommand;
using ui::MenuSeparator;
using ui::MenuSubmenu;

}  // namespace

// The three menus are returned in the order they are listed in, and the file menu's items are also
// reached by index.
std::vector<ui::Menu> MainMenus() {
    // Indexes count separators: Open is 0, Save 1, Save As 2, the separator 3 and Recent File 4.
    // So the greyed flag set below lands on the recent-file entry, and inserting an item before it
    // moves that index.
    ui::Menu file{"File",
                  {MenuCommand("Open...", ui::kCmdFileOpen), MenuCommand("Save", ui::kCmdFileSave),
                   MenuCommand("Save As...", ui::kCmdFileSaveAs), MenuSeparator(),
                   MenuCommand("Recent File", ui::kCmdRecentFile1), MenuSeparator(), MenuCommand("Help", kCmdHelp),
                   MenuCommand("About...", ui::kCmdAppAbout), MenuCommand("Exit", ui::kCmdAppExit)}};
    // The framework fills the recent-file entries in; until then the item is greyed.
    file.items[4].greyed = true;

    ui::Menu views{"Views",
                   {MenuCommand("Moons of Jupiter", kCmdMoonsOfJupiter), MenuCommand("Orrery Mode", kCmdOrreryMode),
                    MenuCommand("Lunar Phases", kCmdLunarPhases), MenuCommand("Ephemeris", kCmdEphemeris),
                    // The legend's command had no way in from the device's own menus.
                    MenuCommand("Magnitude Legend", kCmdMagnitudeLegend), MenuSeparator(), MenuCommand("Mag x1", kCmdMagX1), MenuCommand("Mag x25", kCmdMagX25),
                    MenuCommand("Mag x50", kCmdMagX50), MenuCommand("Mag x75", kCmdMagX75),
                    MenuCommand("Mag x100", kCmdMagX100), MenuSeparator(),
                    MenuSubmenu("Quick View", {MenuCommand("Horizon", kCmdQuickHorizon),
                                               MenuCommand("Zenith", kCmdQuickZenith),
                                               MenuCommand("North", kCmdQuickNorth),
                                               MenuCommand("South", kCmdQuickSouth),
                                               MenuCommand("East", kCmdQuickEast), MenuCommand("West", kCmdQuickWest),
                                               MenuCommand("Default", kCmdQuickDefault),
                                               MenuCommand("Zoom In Full", kCmdZoomInFull),
                                               MenuCommand("Zoom Out Full", kCmdZoomOutFull)})}};

    // "Telescope..." is a single command, and the "Telescope" submenu beside it holds centre, sync
    // and abort; the two captions differ only by the dots.
    ui::Menu tools{"Tools",
                   {MenuSubmenu("Time Controls", {MenuCommand("Current Time", kCmdCurrentTime),
                                                  MenuCommand("Start/Stop Clock", kCmdStartStopClock),
                                                  MenuCommand("Period Settings...", kCmdPeriodSettings),
                                                  MenuCommand("Time Advance", kCmdTimeAdvance),
                                                  MenuCommand("Time Regress", kCmdTimeRegress)}),
                    MenuCommand("Set Location...", kCmdSetLocation), MenuCommand("Set Time/Date...", kCmdSetTimeDate),
                    MenuCommand("Set Options...", kCmdDisplayOptions), MenuSeparator(),
                    MenuSubmenu("Quick Goto", {MenuCommand("Sun", kCmdGotoSun), MenuCommand("Moon", kCmdGotoMoon),
                                               MenuCommand("Mercury", kCmdGotoMercury),
                                               MenuCommand("Mars", kCmdGotoMars), MenuCommand("Venus", kCmdGotoVenus),
                                               MenuCommand("Jupiter", kCmdGotoJupiter),
                                               MenuCommand("Saturn", kCmdGotoSaturn)}),
                    MenuCommand("Goto Object", kCmdGotoObject), MenuCommand("Goto RA/Dec", kCmdGotoRaDec),
                    MenuCommand("Goto Alt/Azimuth", kCmdGotoAltAzimuth), MenuCommand("Find...", kCmdFind), MenuSeparator(),
                    MenuCommand("Telescope...", kCmdTelescopeDialog),
                    MenuSubmenu("Telescope", {MenuCommand("Centre on Telescope", kCmdTelescopeCentre),
                                              MenuCommand("Sync", kCmdTelescopeSync),
                                              MenuCommand("Abort Slew", kCmdTelescopeAbort)})}};
    return {file, views, tools};
}

// Cut, copy and paste each have two keys: Ctrl+X or Shift+Delete, Ctrl+C or Ctrl+Insert, and
// Ctrl+V or Shift+Insert. Ctrl+N sends the framework's new-file command, which has no File menu
// entry, and Ctrl+F matches Tools' Find....
std::vector<ui::Accelerator> MainAccelerators() {
    namespace key = ui::key;
    // {key, ctrl, shift, command}
    return {
        {'N', true, false, ui::kCmdFileNew},    {'O', true, false, ui::kCmdFileOpen},
        {'S', true, false, ui::kCmdFileSave},   {key::kF1, false, false, kCmdHelp},
        {'Z', true, false, kCmdEditUndo},       {'X', true, false, kCmdEditCut},
        {key::kDelete, false, true, kCmdEditCut}, {'C', true, false, kCmdEditCopy},
        {key::kInsert, true, false, kCmdEditCopy}, {'V', true, false, kCmdEditPaste},
        {key::kInsert, false, true, kCmdEditPaste}, {key::kF1 + 5, false, false, kCmdNextPane},
        {key::kF1 + 5, false, true, kCmdPreviousPane}, {'F', true, false, kCmdFind},
    };
}

// The second field runs 0 to 4, one cell each of the kCommandBarImageCount cells. The clock and
// the two toggles use the Check style, so they keep a pressed state; Goto Object and Display
// Options use Push.
std::vector<ui::CommandBarButton> CommandBarButtons() {
    using Style = ui::CommandBarButtonStyle;
    return {
        {kCmdStartStopClock, 0, Style::Check},
        {kCmdGotoObject, 1, Style::Push},
        {kCmdDisplayOptions, 2, Style::Push},
        {kCmdToggleOutlines, 3, Style::Check},
        {kCmdToggleLabels, 4, Style::Check},
    };
}

// The tips follow the buttons' order after three leading empty ones: tip 3, "Start update",
// belongs to button 0 (kCmdStartStopClock). A new button therefore needs its tip at the matching
// position.
std::vector<std::string> CommandBarTooltips() {
    return {"", "", "", "Start update", "Goto Object", "Display Options", "Toggle Outlines", "Toggle Labels"};
}
