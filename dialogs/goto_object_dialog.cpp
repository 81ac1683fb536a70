/*
 * Lets the user pick one sky object and centres the view on it. Each of the dialog's three
 * drop-down lists starts with a heading entry at index 0. DoDataExchange copies the selected
 * indices and the Messier number into `choice`, and RunGotoObjectDialog hands that back only on
 * OK. ResolveGotoTarget turns the choice into one target by taking the first non-zero field, and
 * CentreOnGotoTarget moves the view there. Opening a list resets the other two to their headings,
 * so a stale selection in another list does not take precedence.
 */
#include "dialogs/goto_object_dialog.h"

#include <algorithm>
#include <array>

#include "dialogs/dialog_template_builder.h"
#include "dialogs/number_field.h"
#include "dialogs/typing_shell.h"
#include "engine/body_state.h"
#include "engine/constellation_labels.h"
#include "engine/messier_catalogue.h"
#include "engine/numeric.h"
#include "platform/gfx/colour.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/spin.h"
#include "platform/ui/window_system.h"
#include "resources/handheld/place_dialog_texts.h"
#include "resources/handheld/resource_ids.h"
#include "settings/settings.h"
#include "skyview/catalogue_update.h"
#include "skyview/centre_on_body.h"
#include "skyview/sky_scene.h"
#include "skyview/view_operations.h"

namespace {

constexpr gfx::Colour kGotoObjectBackground = gfx::Rgb(0, 0, 60);
// Range 1 to kMessierCount; SetSpinRanges applies it to the spin in OnInitDialog.
constexpr NumberField kMessier{kGotoMessierNumber, kGotoMessierSpin, 1, kMessierCount};
constexpr std::array kLists = {kGotoSolarSystem, kGotoStars, kGotoConstellations};

ui::DialogTemplate GotoObjectTemplate() {
    DialogTemplateBuilder b(kDialogGotoObject, kGotoObjectCaption, 160, 161);
    b.Banner();
    b.DropDownList(kGotoSolarSystem, {20, 34, 120, 12});
    b.DropDownList(kGotoStars, {20, 54, 120, 12});
    b.DropDownList(kGotoConstellations, {20, 74, 120, 12});
    b.Label(kGotoMessierLabel, {20, 98, 66, 8});
    // Created disabled, so the number is changed through the spin rather than typed.
    AddNumberField(b, kMessier, {86, 96, 24, 12}, ui::kEditNumber | ui::kStyleDisabled);
    b.PushButton(ui::kIdOk, kGotoGo, {55, 124, 50, 16}, ui::kButtonDefault);
    return b.Template();
}

// The label and Messier tables give radians; SetCentre is handed degrees.
void CentreOnRadians(SkyViewState& state, double altitude, double azimuth) {
    SetCentre(state, ToDegrees(altitude), ToDegrees(azimuth));
}

}  // namespace

GotoTarget ResolveGotoTarget(const GotoObjectChoice& choice) {
    // List index 0 is the heading, so index i names BodyId i - 1: index 3 gives body 2. The body
    // is checked first, so it wins when several fields are set.
    if (choice.solarSystemIndex > 0) return {GotoTargetKind::Body, choice.solarSystemIndex - 1};
    // The star list was filled from kFirstStarLabel, so list index 1 maps back to that entry and
    // index i to kFirstStarLabel + i - 1.
    if (choice.starIndex > 0) return {GotoTargetKind::SkyLabel, kFirstStarLabel - 1 + choice.starIndex};
    // Constellations are the label entries from 0, in the order OnInitDialog listed them.
    if (choice.constellationIndex > 0) return {GotoTargetKind::SkyLabel, choice.constellationIndex - 1};
    if (choice.messierNumber > 0) return {GotoTargetKind::Messier, choice.messierNumber - 1};
    // When nothing is chosen, the result is the default None target.
    return {};
}

bool CentreOnGotoTarget(const GotoTarget& target, SkyViewState& state, SkyScene& scene, Settings& settings) {
    switch (target.kind) {
        case GotoTargetKind::Body:
            return CentreOnBody(state, scene.bodies, target.index);
        case GotoTargetKind::SkyLabel:
            // A label index outside the table leaves the view unchanged.
            if (target.index < 0 || target.index >= kLabelCount) return false;
            CentreOnRadians(state, LabelAltitude(scene.labels, target.index), LabelAzimuth(scene.labels, target.index));
            return true;
        case GotoTargetKind::Messier:
            if (target.index < 0 || target.index >= kMessierCount) return false;
            // With Messier objects hidden, the flag is set and RecomputePositions runs before
            // their altitude and azimuth are read below; the changed setting stays after the
            // dialog.
            if (settings.displayFlags[DisplayFlag::showMessier] == 0) {
                settings.displayFlags[DisplayFlag::showMessier] = 1;
                RecomputePositions(scene, settings);
            }
            CentreOnRadians(state, MessierAltitude(scene.messier, target.index),
                            MessierAzimuth(scene.messier, target.index));
            return true;
        case GotoTargetKind::None:
            break;
    }
    return false;
}

GotoObjectDialog::GotoObjectDialog(ui::Window* owner) : ui::Dialog(GotoObjectTemplate(), owner) {
    // The dialog's own dark blue behind everything, its texts in the program's dialog colour.
    const ui::WindowSystem* system = ui::WindowSystem::Current();
    SetColours(kGotoObjectBackground, system ? system->DialogText() : gfx::kWhite);
}

bool GotoObjectDialog::OnInitDialog() {
    // Each list gets its heading first at index 0, which is why ResolveGotoTarget subtracts one.
    auto* bodies = ItemAs<ui::DropDownList>(kGotoSolarSystem);
    bodies->AddString(kGotoNoBody);
    for (int body = 0; body < kBodyCount; ++body) bodies->AddString(BodyName(static_cast<BodyId>(body)));
    auto* stars = ItemAs<ui::DropDownList>(kGotoStars);
    stars->AddString(kGotoNoStar);
    for (int entry = kFirstStarLabel; entry < kLabelCount; ++entry) stars->AddString(LabelAt(entry).name);
    auto* constellations = ItemAs<ui::DropDownList>(kGotoConstellations);
    constellations->AddString(kGotoNoConstellation);
    for (int entry = 0; entry < kConstellationLabelCount; ++entry) constellations->AddString(LabelAt(entry).name);
    SetSpinRanges(*this, std::array{kMessier});
    ui::Dialog::OnInitDialog();
    ShowTaskbarAndInputPanel(*this);
    return true;
}

void GotoObjectDialog::DoDataExchange(ui::DataExchange& dx) {
    dx.ListIndex(kGotoSolarSystem, choice.solarSystemIndex);
    dx.ListIndex(kGotoStars, choice.starIndex);
    dx.ListIndex(kGotoConstellations, choice.constellationIndex);
    dx.Int(kGotoMessierNumber, choice.messierNumber);
}

bool GotoObjectDialog::OnCommand(int id, int code, ui::WindowHandle source) {
    const bool isList = std::find(kLists.begin(), kLists.end(), id) != kLists.end();
    // Only a list's drop-down notification clears the others. The Messier number is left as it is,
    // and it only counts when all three lists are on their headings.
    if (isList && code == ui::notify::kDropDown) {
        for (int other : kLists)
            if (other != id) ItemAs<ui::DropDownList>(other)->SetSelection(0);
    }
    return ui::Dialog::OnCommand(id, code, source);
}

std::optional<GotoObjectChoice> RunGotoObjectDialog(ui::Window* owner) {
    GotoObjectDialog dialog(owner);
    // Any result other than OK, such as Cancel, discards the choice.
    if (dialog.DoModal() != ui::kIdOk) return std::nullopt;
    return dialog.choice;
}
