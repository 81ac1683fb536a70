#pragma once
// The main frame's resources: the document template string 128, menu 128, accelerator
// table 128, and the command bar's buttons over bitmap 128 with their tooltips.
#include <string_view>
#include <vector>

#include "platform/ui/command_bar.h"
#include "platform/ui/document.h"
#include "platform/ui/menu.h"

// Window title, default document name, new file type, filter, extension, registry
// file type id and name.
inline constexpr std::string_view kDocumentTemplateString =
    "Noctaris\nMyHouse\nNX1\n*.nxs\n.nxs\nNX.Document\nNX Document";

// The menu bar's "File", "Views" and "Tools" menus.
std::vector<ui::Menu> MainMenus();

// Ctrl+N, Ctrl+O, Ctrl+S, F1 and the framework's editing and pane keys.
std::vector<ui::Accelerator> MainAccelerators();

// Cells of bitmap 128, one per button.
inline constexpr int kCommandBarImageCount = 5;

// Start update, Goto Object, Display Options, Toggle Outlines, Toggle Labels.
std::vector<ui::CommandBarButton> CommandBarButtons();

// One tip per item of the bar: three empty ones, then the five buttons'.
std::vector<std::string> CommandBarTooltips();
