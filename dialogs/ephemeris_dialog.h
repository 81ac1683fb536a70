#pragma once
// The Ephemeris side view: rising and setting of the ten bodies and of the view's
// centre on the current date, with the Moon's phase.
#include "dialogs/ephemeris_texts.h"
#include "platform/ui/dialog.h"

struct SkyView;
struct Settings;

class EphemerisDialog : public ui::Dialog {
public:
    EphemerisDialog(ui::Window* owner, EphemerisTexts texts);

protected:
    bool OnInitDialog() override;

private:
    EphemerisTexts texts_;
};

// Copies the view's centre into the centre point, runs the ephemeris on the
// view's time and bodies and shows the dialog modally. Nothing is recomputed
// when it closes: the Sun's and Moon's places stay those of the last refinement
// until the view next recomputes.
void ShowEphemeris(ui::Window* owner, SkyView& view, const Settings& settings);
