#pragma once
#include <cstdint>

#include "platform/ui/dialog.h"

// "Set Update Parameters" (dialog 146): how much each step of the clock adds, how often
// the clock ticks, and the body the view follows. The values are the dialog's own until
// OK; typed values outside the spin ranges are taken as typed, except an interval below
// one second.
class PeriodSettingsDialog : public ui::Dialog {
public:
    explicit PeriodSettingsDialog(ui::Window* owner);

    int stepCount = 5;
    int unit = 0;
    int intervalSeconds = 5;
    int lockTarget = 10;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;
};

ui::DialogTemplate PeriodSettingsTemplate();
