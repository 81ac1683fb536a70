#pragma once
#include "platform/ui/dialog.h"

struct SkyView;
struct Settings;

// The magnitude legend (dialog 141): a small child window over the sky with a star of
// each brightness class 0 to 6 beside its magnitude, drawn as the star field draws them.
class MagnitudeLegend : public ui::Dialog {
public:
    MagnitudeLegend(SkyView& sky, const Settings& settings);
    ~MagnitudeLegend() override;
    // Shows the legend over the view.
    bool Open(ui::Window& view);

protected:
    void OnPaint(gfx::Handle dc) override;

private:
    SkyView& sky_;
    const Settings& settings_;
};

ui::DialogTemplate MagnitudeLegendTemplate();
