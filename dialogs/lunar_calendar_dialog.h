#pragma once
// The Lunar Calendar side view: the current month's days, each with a picture of
// the Moon's phase on that day.
#include "platform/gfx/handle.h"
#include "platform/ui/dialog.h"

struct SkyView;
struct Settings;

class LunarCalendarDialog : public ui::Dialog {
public:
    LunarCalendarDialog(ui::Window* owner, SkyView& view, const Settings& settings);

protected:
    bool OnInitDialog() override;
    void OnPaint(gfx::Handle dc) override;

private:
    SkyView& view_;
    const Settings& settings_;
};

// Draws the month into the dialog's client area: the title, then from the 1st on,
// seven days a row, each day's number (today's highlighted) below its Moon. Each
// day's Moon is computed at its rising and setting; the view's time and bodies
// are put back afterwards.
void PaintLunarCalendar(gfx::Handle dc, SkyView& view, const Settings& settings);

// Opens the dialog modally.
void ShowLunarCalendar(ui::Window* owner, SkyView& view, const Settings& settings);
