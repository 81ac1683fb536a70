#pragma once
#include "platform/gfx/handle.h"

struct SkyView;
struct Settings;

// The view's own menu commands: the magnifications, the quick views, the quick gotos
// and the display toggles (with the commands that have no menu entry). Each changes
// the view or the switches and presents. False for any other command.
bool RunViewCommand(SkyView& view, Settings& settings, gfx::Handle windowDc, int command);

// One of the Quick Goto commands (the view centres on a body).
bool IsQuickGotoCommand(int command);
