/*
 * Shows the Ephemeris dialog. A template built in code lists a centred title, a heading and one
 * label-plus-text row per body, with the Moon's phase row right after the Moon and the view
 * centre's row last. ShowEphemeris copies the view centre, runs ComputeEphemeris over the scene,
 * formats every string up front into EphemerisTexts and hands them to the dialog. OnInitDialog
 * then writes them into the text controls by id, walking the same kBodyRows table the template
 * used.
 */
#include "dialogs/ephemeris_dialog.h"

#include <array>

#include "dialogs/dialog_template_builder.h"
#include "dialogs/typing_shell.h"
#include "resources/handheld/resource_ids.h"
#include "resources/handheld/side_view_texts.h"
#include "settings/settings.h"
#include "skyview/sky_view.h"

namespace {

constexpr int kEphemerisWidthDu = 157;
constexpr int kEphemerisHeightDu = 173;
constexpr int kLabelXDu = 6;
constexpr int kLabelWidthDu = 44;
constexpr int kRowXDu = 52;
constexpr int kRowWidthDu = 102;
// Rows start at 30 and step 11 units: ten bodies, the phase row and the centre row make twelve, so
// the last sits at 30 + 11 × 11 = 151 and ends at 159, inside the 173-unit height.
constexpr int kLineHeightDu = 8;
constexpr int kTitleYDu = 4;
constexpr int kHeadingYDu = 18;
constexpr int kFirstRowYDu = 30;
constexpr int kRowStepDu = 11;

// The body rows in the order the dialog lists them; the Moon's phase follows the Moon.
struct BodyRow {
    BodyId body;
    int controlId;
};
// Display order only; texts are looked up by BodyId, so this order need not follow BodyId
// numbering.
constexpr std::array<BodyRow, kBodyCount> kBodyRows = {{
    {BodyId::Sun, kEphemerisSun},
    {BodyId::Moon, kEphemerisMoon},
    {BodyId::Mercury, kEphemerisMercury},
    {BodyId::Venus, kEphemerisVenus},
    {BodyId::Mars, kEphemerisMars},
    {BodyId::Jupiter, kEphemerisJupiter},
    {BodyId::Saturn, kEphemerisSaturn},
    {BodyId::Uranus, kEphemerisUranus},
    {BodyId::Neptune, kEphemerisNeptune},
    {BodyId::Pluto, kEphemerisPluto},
}};

// y is advanced through the reference, so consecutive calls stack rows without the caller tracking
// positions.
void AddRow(DialogTemplateBuilder& dialog, int& y, std::string_view label, int controlId) {
    dialog.Label(label, {kLabelXDu, y, kLabelWidthDu, kLineHeightDu});
    dialog.Text(controlId, "", {kRowXDu, y, kRowWidthDu, kLineHeightDu});
    y += kRowStepDu;
}

ui::DialogTemplate EphemerisTemplate() {
    DialogTemplateBuilder dialog(kDialogEphemeris, kEphemerisCaption, kEphemerisWidthDu, kEphemerisHeightDu);
    // The title spans the full dialog width and is centred; its text is filled in at init.
    dialog.Text(kEphemerisTitle, "", {0, kTitleYDu, kEphemerisWidthDu, kLineHeightDu}, ui::kStaticCentre);
    dialog.Label(kTextRisesSets, {kRowXDu, kHeadingYDu, kRowWidthDu, kLineHeightDu});
    int y = kFirstRowYDu;
    for (const BodyRow& row : kBodyRows) {
        AddRow(dialog, y, BodyName(row.body), row.controlId);
        // Inserting the phase row here pushes every later body and the centre row down one step.
        if (row.body == BodyId::Moon) AddRow(dialog, y, kTextMoonPhaseLabel, kEphemerisMoonPhase);
    }
    AddRow(dialog, y, kTextUserLabel, kEphemerisUser);
    return dialog.Template();
}

}  // namespace

EphemerisDialog::EphemerisDialog(ui::Window* owner, EphemerisTexts texts)
    : ui::Dialog(EphemerisTemplate(), owner), texts_(std::move(texts)) {}

bool EphemerisDialog::OnInitDialog() {
    ShowTaskbarWithoutInputPanel(*this);
    SetItemText(kEphemerisTitle, texts_.title);
    // bodyRows is indexed by BodyId, so the cast selects each body's own text whatever its place
    // in kBodyRows.
    for (const BodyRow& row : kBodyRows) SetItemText(row.controlId, texts_.bodyRows[static_cast<int>(row.body)]);
    SetItemText(kEphemerisMoonPhase, texts_.moonPhase);
    SetItemText(kEphemerisUser, texts_.centreRow);
    return ui::Dialog::OnInitDialog();
}

void ShowEphemeris(ui::Window* owner, SkyView& view, const Settings& settings) {
    CentrePoint centre;
    centre.rightAscension = Value(view.state.centreRightAscension);
    centre.declination = Value(view.state.centreDeclination);
    const Observer observer = ObserverFromSettings(settings);
    SkyScene& scene = view.scene;
    // The texts are made after this call, from the bodies and centre it has just worked on.
    ComputeEphemeris(scene.time, scene.civil, observer, scene.bodies, centre);
    EphemerisDialog dialog(owner, MakeEphemerisTexts(scene.civil, observer, scene.bodies, centre));
    dialog.DoModal();
}
