/*
 * Builds and runs the two goto dialogs from one layout type: each CoordinateDialogLayout gives
 * ids, caption, height, heading columns and two rows of whole, minute and second fields with their
 * spin ranges. CoordinateTemplate lays the rows out under a banner, OnInitDialog sets the spin
 * ranges, and DoDataExchange moves the public rows array to and from the fields. The run functions
 * fill rows from the view's centre angles before DoModal and write them back on OK; the RA/Dec
 * variant then moves the centre through horizontal coordinates and derives the equatorial angles
 * back from it.
 */
#include "dialogs/goto_coordinates_dialog.h"

#include <cmath>

#include "dialogs/dialog_template_builder.h"
#include "dialogs/typing_shell.h"
#include "engine/coordinates.h"
#include "engine/numeric.h"
#include "resources/handheld/place_dialog_texts.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/sky_view_state.h"
#include "skyview/view_operations.h"

namespace {

constexpr int kGotoDialogWidthDu = 155;
constexpr uint32_t kUnsigned = ui::kEditNumber;
constexpr uint32_t kSigned = ui::kEditNumber | ui::kEditAllowMinus;

ui::DialogTemplate CoordinateTemplate(const CoordinateDialogLayout& layout) {
    DialogTemplateBuilder b(layout.dialogId, layout.caption, kGotoDialogWidthDu, layout.heightDu);
    b.Banner();
    b.Label(layout.columns, {24, 34, 130, 8});
    // Rows start at 46 and step 18: the second row sits at 64, and its 12-high fields end at 76.
    int y = 46;
    for (const CoordinateRow& row : layout.rows) {
        // The 8-high label sits 2 units below the top of the 12-high fields, centring it on them.
        b.Label(row.label, {4, y + 2, 20, 8});
        const auto& x = layout.fieldColumnsDu;
        // Only the whole units of a row marked signedWhole accept a minus; minutes and seconds
        // take AddNumberField's default style.
        AddNumberField(b, row.whole, {x[0], y, 22, 12}, row.signedWhole ? kSigned : kUnsigned);
        AddNumberField(b, row.minutes, {x[1], y, 20, 12});
        AddNumberField(b, row.seconds, {x[2], y, 20, 12});
        y += 18;
    }
    return b.Template();
}

}  // namespace

// Height 178 and field columns 24, 66 and 106; each field is edit id, spin id and range, e.g.
// hours 0 to 23 and signed degrees -89 to 89.
const CoordinateDialogLayout kGotoRaDecLayout{
    kDialogGotoRaDec,
    kGotoRaDecCaption,
    178,
    kGotoRaDecColumns,
    {24, 66, 106},
    {{{kGotoRaLabel,
       {kGotoRaHours, kGotoRaHoursSpin, 0, 23},
       {kGotoRaMinutes, kGotoRaMinutesSpin, 0, 59},
       {kGotoRaSeconds, kGotoRaSecondsSpin, 0, 59},
       false},
      {kGotoDecLabel,
       {kGotoDecDegrees, kGotoDecDegreesSpin, -89, 89},
       {kGotoDecMinutes, kGotoDecMinutesSpin, 0, 59},
       {kGotoDecSeconds, kGotoDecSecondsSpin, 0, 59},
       true}}}};

// Height 169 and field columns 24, 58 and 93; altitude is the signed row, -89 to 89, and azimuth
// runs 0 to 359 unsigned.
const CoordinateDialogLayout kGotoAltAzLayout{
    kDialogGotoAltAz,
    kGotoAltAzCaption,
    169,
    kGotoAltAzColumns,
    {24, 58, 93},
    {{{kGotoAltLabel,
       {kGotoAltDegrees, kGotoAltDegreesSpin, -89, 89},
       {kGotoAltMinutes, kGotoAltMinutesSpin, 0, 59},
       {kGotoAltSeconds, kGotoAltSecondsSpin, 0, 59},
       true},
      {kGotoAzLabel,
       {kGotoAzDegrees, kGotoAzDegreesSpin, 0, 359},
       {kGotoAzMinutes, kGotoAzMinutesSpin, 0, 59},
       {kGotoAzSeconds, kGotoAzSecondsSpin, 0, 59},
       false}}}};

AngleFields AngleFieldsOf(AngleValue angle) {
    Value(angle);  // parts and sign as the value has them
    // The whole part is made positive and the sign taken from angle.negative, so -0° 30′ gives
    // whole 0, negative true; seconds are truncated, 12.9 becoming 12.
    return {std::abs(Whole(angle)), angle.negative == 1, Minutes(angle), static_cast<int>(Seconds(angle))};
}

void StoreAngleFields(const AngleFields& fields, AngleValue& angle) {
    // abs drops any sign held in whole; the sign comes only from fields.negative.
    SetWhole(angle, std::abs(fields.whole));
    SetMinutes(angle, fields.minutes);
    SetSeconds(angle, fields.seconds);
    SetNegative(angle, fields.negative);
}

CoordinateGotoDialog::CoordinateGotoDialog(ui::Window* owner, const CoordinateDialogLayout& layout)
    : ui::Dialog(CoordinateTemplate(layout), owner), layout_(layout) {}

bool CoordinateGotoDialog::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    ShowTaskbarAndInputPanel(*this);
    for (const CoordinateRow& row : layout_.rows)
        SetSpinRanges(*this, std::array{row.whole, row.minutes, row.seconds});
    return true;
}

void CoordinateGotoDialog::DoDataExchange(ui::DataExchange& dx) {
    // rows and layout_.rows both hold two entries and are walked together by index.
    for (size_t i = 0; i < rows.size(); ++i) {
        const CoordinateRow& row = layout_.rows[i];
        AngleFields& fields = rows[i];
        // The whole units are shown signed: "-10" for -10 degrees 30 minutes.
        int signedWhole = fields.negative ? -fields.whole : fields.whole;
        ExchangeSignedWhole(dx, row.whole, signedWhole, fields.negative);
        // After the exchange, whole is kept unsigned again and the sign lives only in
        // fields.negative.
        fields.whole = std::abs(signedWhole);
        ExchangeNumber(dx, row.minutes, fields.minutes);
        ExchangeNumber(dx, row.seconds, fields.seconds);
    }
}

bool RunGotoRaDecDialog(ui::Window* owner, SkyViewState& state, const TimeBase& time) {
    CoordinateGotoDialog dialog(owner, kGotoRaDecLayout);
    // Filled before DoModal so the fields open on the centre's current angles.
    dialog.rows = {AngleFieldsOf(state.centreRightAscension), AngleFieldsOf(state.centreDeclination)};
    if (dialog.DoModal() != ui::kIdOk) return false;
    StoreAngleFields(dialog.rows[0], state.centreRightAscension);
    StoreAngleFields(dialog.rows[1], state.centreDeclination);
    // The typed right ascension and declination become an altitude and azimuth for the given time,
    // which becomes the new centre in degrees.
    const Horizontal place =
        EquatorialToHorizontal(time, Value(state.centreRightAscension), Value(state.centreDeclination));
    SetCentre(state, ToDegrees(place.altitude), ToDegrees(place.azimuth));
    // The equatorial angles are recomputed from that horizontal place and stored, so they describe
    // the centre actually set, not the typed values.
    const EquatorialHours back = HorizontalToEquatorial(time, place.azimuth, place.altitude);
    SetValue(state.centreRightAscension, back.rightAscension);
    SetValue(state.centreDeclination, back.declination);
    return true;
}

bool RunGotoAltAzDialog(ui::Window* owner, SkyViewState& state) {
    CoordinateGotoDialog dialog(owner, kGotoAltAzLayout);
    dialog.rows = {AngleFieldsOf(state.centreAltitude), AngleFieldsOf(state.centreAzimuth)};
    if (dialog.DoModal() != ui::kIdOk) return false;
    // Row 0 is altitude and row 1 azimuth, as kGotoAltAzLayout orders them.
    StoreAngleFields(dialog.rows[1], state.centreAzimuth);
    StoreAngleFields(dialog.rows[0], state.centreAltitude);
    // The angles are set directly, not through SetCentre, so the cached trig is invalidated and a
    // render requested here.
    state.centreTrigValid = false;
    state.needsRender = true;
    return true;
}
