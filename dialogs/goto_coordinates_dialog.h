#pragma once
#include <array>
#include <string_view>

#include "dialogs/number_field.h"
#include "engine/angle_value.h"
#include "engine/time_base.h"
#include "platform/ui/dialog.h"

struct SkyViewState;

// An angle as the goto dialogs edit it: whole units, minutes and whole seconds,
// with the sign kept apart so that -0 degrees 30 minutes stays negative.
struct AngleFields {
    int whole = 0;
    bool negative = false;
    int minutes = 0;
    int seconds = 0;
};

// The parts of the angle, seconds truncated.
AngleFields AngleFieldsOf(AngleValue angle);
// Sets the parts; the value is whole + minutes / 60 + seconds / 3600 with the sign
// applied to the whole sum.
void StoreAngleFields(const AngleFields& fields, AngleValue& angle);

struct CoordinateRow {
    std::string_view label;
    NumberField whole;
    NumberField minutes;
    NumberField seconds;
    bool signedWhole = false;  // a minus sign may be typed in the whole units
};

struct CoordinateDialogLayout {
    int dialogId = 0;
    std::string_view caption;
    int heightDu = 0;
    std::string_view columns;
    std::array<int, 3> fieldColumnsDu;  // left of the whole units, minutes and seconds, under the headings
    std::array<CoordinateRow, 2> rows;
};

// A goto dialog with two rows of whole units, minutes and seconds.
class CoordinateGotoDialog : public ui::Dialog {
public:
    CoordinateGotoDialog(ui::Window* owner, const CoordinateDialogLayout& layout);
    std::array<AngleFields, 2> rows;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    const CoordinateDialogLayout& layout_;
};

extern const CoordinateDialogLayout kGotoRaDecLayout;
extern const CoordinateDialogLayout kGotoAltAzLayout;

// "Goto RA/Declination" over `owner`, showing the centre's right ascension and
// declination. On OK the centre moves there for the current time and place, the
// equatorial angles are derived back from the new centre, the picture is marked
// stale and true returned: the caller presents the view.
bool RunGotoRaDecDialog(ui::Window* owner, SkyViewState& state, const TimeBase& time);

// "Goto Altitude/Azimuth" over `owner`, showing the centre's altitude and azimuth.
// On OK the centre takes the typed angles (the next normalisation applies the
// limits), the picture is marked stale and true returned.
bool RunGotoAltAzDialog(ui::Window* owner, SkyViewState& state);
