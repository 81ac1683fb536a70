// Each command opens its dialog and then does what the view does with the result; a
// dialog not built yet leaves its command doing nothing beyond what the view does around it.
#include "shell/dialog_commands.h"

#include "dialogs/goto_coordinates_dialog.h"
#include "dialogs/goto_object_dialog.h"
#include "dialogs/set_location_dialog.h"
#include "dialogs/set_time_dialog.h"
#include "dialogs/world_clock.h"
#include "engine/constellation_labels.h"
#include "platform/ui/message_box.h"
#include "shell/noctaris_view.h"
#include "skyview/display_options_outcome.h"

namespace {
constexpr std::string_view kApplicationCaption = "Noctaris";
}  // namespace

void OnSetTimeDate(CNoctarisProView& view) {
    SkyScene& scene = view.Sky().scene;
    AppContext& app = view.App();
    const bool accepted = RunSetTimeDialog(view.TopLevel(), view.AppSettings(), scene.time, scene.civil,
                                           [&app] { return app.clock.Now(); });
    if (accepted)
        view.RecomputeAndPresent();
    else
        view.PresentNow();
}

void OnSetLocation(CNoctarisProView& view) {
    const WorldClockLink worldClock{view.App().device, view.App().standIns};
    if (RunSetLocationDialog(view.TopLevel(), view.AppSettings(), worldClock)) {
        InvalidateCache(view.Sky().scene.time);
        view.RecomputeAndPresent();
    } else {
        view.PresentNow();
    }
}

void OnGotoObject(CNoctarisProView& view) {
    const std::optional<GotoObjectChoice> choice = RunGotoObjectDialog(view.TopLevel());
    if (choice) {
        SkyScene& scene = view.Sky().scene;
        // The names are kept positioned only while outlines or stars are shown; a goto needs
        // the entry's place now, whatever is shown.
        PositionLabels(scene.labels, scene.time);
        CentreOnGotoTarget(ResolveGotoTarget(*choice), view.Sky().state, scene, view.AppSettings());
    }
    view.PresentNow();
}

void OnGotoRaDec(CNoctarisProView& view) {
    RunGotoRaDecDialog(view.TopLevel(), view.Sky().state, view.Sky().scene.time);
    view.PresentNow();
}

void OnGotoAltAzimuth(CNoctarisProView& view) {
    RunGotoAltAzDialog(view.TopLevel(), view.Sky().state);
    view.PresentNow();
}

// While the orrery is shown the sheet does not open. Otherwise: OpenDisplayOptions, the
// sheet, then AcceptDisplayOptions (repainting the whole window when it says so) or
// CancelDisplayOptions.
void OnDisplayOptions(CNoctarisProView& view) {
    if (!DisplayOptionsAllowed(view.AppSettings())) {
        ui::MessageBox(view.TopLevel(), kOrreryOptionsMessage, kApplicationCaption,
                       ui::kMbOk | ui::kMbIconInformation);
        view.PresentNow();
        return;
    }
}

// Opens with the taskbar and the input panel.
void OnEphemeris(CNoctarisProView& view) {}

// Opens with the taskbar and the input panel.
void OnLunarPhases(CNoctarisProView& view) {}

// Opens with the taskbar shown and the input-panel button hidden (ShowShellForDialog(false)).
void OnMoonsOfJupiter(CNoctarisProView& view) {}
