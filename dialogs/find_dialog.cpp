/*
 * Runs the Find dialog and centres the view on what it returns. Each change to the edit box
 * refills the list box with up to kFindListLimit matches and records the matching objects in
 * listed_ in the same order, so a list index maps straight to an object. OnOK resolves the
 * selection into chosen and ends with OK only when something was picked; RunFindDialog then
 * returns chosen.
 */
#include "dialogs/find_dialog.h"

#include "dialogs/dialog_template_builder.h"
#include "dialogs/typing_shell.h"
#include "engine/apparent_place.h"
#include "engine/numeric.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message.h"
#include "resources/handheld/place_dialog_texts.h"
#include "resources/handheld/resource_ids.h"
#include "skyview/sky_scene.h"
#include "skyview/view_operations.h"

namespace {

ui::DialogTemplate FindTemplate() {
    DialogTemplateBuilder b(kDialogFind, kFindCaption, 160, 161);
    b.Label(kFindPrompt, {4, 6, 26, 8});
    b.Edit(kFindText, {32, 4, 124, 12});
    b.ListBox(kFindList, {4, 20, 152, 116});
    b.PushButton(ui::kIdOk, kFindGo, {55, 140, 50, 16}, ui::kButtonDefault);
    return b.Template();
}

}  // namespace

FindDialog::FindDialog(ui::Window* owner) : ui::Dialog(FindTemplate(), owner) {}

bool FindDialog::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    ShowTaskbarAndInputPanel(*this);
    if (ui::Window* text = Item(kFindText)) text->SetFocus();
    return false;  // the focus is set
}

void FindDialog::ListMatches() {
    auto* list = ItemAs<ui::ListBox>(kFindList);
    // The list and listed_ are cleared together so that box entry i always corresponds to
    // listed_[i].
    list->ResetContent();
    listed_.clear();
    for (const SkyObjectName* name : FindSkyObjects(ItemText(kFindText), kFindListLimit)) {
        list->AddString(SkyObjectListText(*name));
        listed_.push_back(name->object);
    }
    // The first match is preselected, so Enter takes it without a tap.
    if (!listed_.empty()) list->SetSelection(0);
}

bool FindDialog::OnCommand(int id, int code, ui::WindowHandle source) {
    if (id == kFindText && code == ui::notify::kEditChange) {
        ListMatches();
        return true;
    }
    // A double tap on an entry accepts it the same way as Go!.
    if (id == kFindList && code == ui::notify::kDoubleTap) {
        OnOK();
        return true;
    }
    return ui::Dialog::OnCommand(id, code, source);
}

void FindDialog::OnOK() {
    const int selection = ItemAs<ui::ListBox>(kFindList)->Selection();
    // A selection out of range, such as -1 when nothing is selected, falls back to the first
    // match; with no matches chosen stays empty and the dialog ends with Cancel.
    if (selection >= 0 && selection < static_cast<int>(listed_.size())) chosen = listed_[selection];
    else if (!listed_.empty()) chosen = listed_.front();
    EndDialog(chosen ? ui::kIdOk : ui::kIdCancel);
}

std::optional<SkyObject> RunFindDialog(ui::Window* owner) {
    FindDialog dialog(owner);
    if (dialog.DoModal() != ui::kIdOk) return std::nullopt;
    return dialog.chosen;
}

Horizontal SkyObjectHorizontal(const SkyObject& object, const SkyScene& scene) {
    return HorizontalOfApparentPlace(scene.time, SkyObjectApparentPlace(object, scene.time, scene.bodies));
}

void CentreOnSkyObject(const SkyObject& object, SkyViewState& state, const SkyScene& scene) {
    const Horizontal where = SkyObjectHorizontal(object, scene);
    // The horizontal place is in radians, and SetCentre takes degrees.
    SetCentre(state, ToDegrees(where.altitude), ToDegrees(where.azimuth));
}
