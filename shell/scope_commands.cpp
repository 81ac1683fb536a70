/*
 * Connects the sky view to the program's shared mount controller and carries out the telescope
 * commands. AttachScope copies the current pointing into the view and registers a listener keyed
 * by the view. On every mount event that listener re-reads the pointing and marks a render.
 * DetachScope removes only that listener. Slews, whether to the view's centre or to a held pixel,
 * go through one helper that refuses targets below the horizon. Each entry point returns early
 * when the program has no mount controller, and all but the dialog also need a connected mount,
 * meaning one that has reported a pointing.
 */
#include "shell/scope_commands.h"

#include "engine/angle_value.h"
#include "platform/ui/message_box.h"
#include "shell/noctaris_view.h"
#include "shell/scope_control.h"
#include "shell/telescope_dialog.h"
#include "skyview/mount_reticle.h"
#include "skyview/screen_to_sky.h"
#include "skyview/view_operations.h"

namespace {

// Shows a modal exclamation box with the telescope caption, then presents the view at once so it
// is drawn again after the box closes.
void TellUser(CNoctarisProView& view, std::string_view message) {
    ui::MessageBox(view.TopLevel(), std::string(message), kTelescopeCaption, ui::kMbOk | ui::kMbIconExclamation);
    view.PresentNow();
}

// Slews to the centre of `state` (the view's, or one moved to a held pixel).
void SlewScopeToCentreOf(CNoctarisProView& view, ScopeControl& scope, SkyViewState& state) {
    // Normalised first so that the altitude tested and the equatorial centre sent to the mount
    // agree with the scene's current time.
    Normalise(state, view.Sky().scene.time);
    // Only a negative altitude is refused; a centre exactly on the horizon is still slewed to.
    if (Value(state.centreAltitude) < 0.0) {
        TellUser(view, kBelowHorizonSlewMessage);
        return;
    }
    // Right ascension goes in hours and declination in degrees; the slew's returned flag is not
    // checked.
    scope.SlewTo(Value(state.centreRightAscension), Value(state.centreDeclination));
}

}  // namespace

void AttachScope(CNoctarisProView& view) {
    ScopeControl* scope = view.App().scope;
    if (scope == nullptr) return;
    view.Sky().mount = scope->Pointing();
    // The listener captures the view by reference, so DetachScope must run before the view goes.
    // Listen first drops any listener this view already had, so attaching twice still leaves one.
    scope->Listen(&view, [&view, scope](const field::MountEvent& event) {
        view.Sky().mount = scope->Pointing();
        view.Sky().state.needsRender = true;
        // Every event marks a render, but only a loss (with its message box) or a new pointing
        // presents at once; a device-list event waits for the next presentation.
        if (event.kind == field::MountEvent::Kind::Lost)
            TellUser(view, event.message);
        else if (event.kind == field::MountEvent::Kind::Pointing)
            view.PresentNow();
    });
}

void DetachScope(CNoctarisProView& view) {
    if (ScopeControl* scope = view.App().scope) scope->StopListening(&view);
}

void SlewScopeToView(CNoctarisProView& view) {
    ScopeControl* scope = view.App().scope;
    if (scope == nullptr || !scope->Connected()) return;
    SlewScopeToCentreOf(view, *scope, view.Sky().state);
}

void OfferSlewHere(CNoctarisProView& view, int px, int py) {
    ScopeControl* scope = view.App().scope;
    if (scope == nullptr || !scope->Connected()) return;
    const int answer = ui::MessageBox(view.TopLevel(), std::string(kSlewHereQuestion), kTelescopeCaption,
                                      ui::kMbYesNo | ui::kMbIconQuestion);
    view.PresentNow();
    if (answer != ui::kIdYes) return;
    // The view stays where it is: a copy of its state is centred on the held pixel.
    SkyViewState held = view.Sky().state;
    // When the pixel maps to no sky position, nothing is slewed and the user is not told.
    if (ScreenToSky(held, px, py)) SlewScopeToCentreOf(view, *scope, held);
}

bool RunScopeCommand(CNoctarisProView& view, int id) {
    ScopeControl* scope = view.App().scope;
    // Without a mount controller the dialog id fails this test and the next one, so it returns
    // false like an unknown id.
    if (id == kCmdTelescopeDialog && scope != nullptr) {
        RunTelescopeDialog(view.TopLevel(), *scope);
        // The dialog may have connected, disconnected or chosen a device, so the view's copy of
        // the pointing is taken again.
        view.Sky().mount = scope->Pointing();
        view.PresentNow();
        return true;
    }
    if (id != kCmdTelescopeCentre && id != kCmdTelescopeSync && id != kCmdTelescopeAbort) return false;
    // The three mount commands count as handled even when they are refused for want of a connected
    // mount.
    if (scope == nullptr || !scope->Connected()) {
        TellUser(view, "No telescope is connected.");
        return true;
    }
    SkyView& sky = view.Sky();
    if (id == kCmdTelescopeCentre) {
        // Connected() is true only while a pointing is held, so this dereference always has a
        // value.
        const field::MountPointing& pointing = *scope->Pointing();
        Normalise(sky.state, sky.scene.time);
        const Horizontal place =
            EquatorialToHorizontal(sky.scene.time, pointing.rightAscensionHours, pointing.declinationDegrees);
        SetCentre(sky.state, ToDegrees(place.altitude), ToDegrees(place.azimuth));
        view.PresentNow();
    } else if (id == kCmdTelescopeSync) {
        // Sync tells the mount that it points at the view's aim, in coordinates of date; the
        // result is ignored.
        const EquatorialHours place = AimPlaceOfDate(sky);
        scope->SyncTo(place.rightAscension, place.declination);
    } else {
        scope->Abort();
    }
    return true;
}

bool AbortScopeSlew(CNoctarisProView& view) {
    ScopeControl* scope = view.App().scope;
    // Returns false when there is nothing to stop, so the key can be handled elsewhere; otherwise
    // it returns the link's answer to the abort.
    if (scope == nullptr || !scope->Pointing() || !scope->Pointing()->slewing) return false;
    return scope->Abort();
}
