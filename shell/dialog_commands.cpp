// Until its dialog is built, each command here does nothing beyond what the view does
// around that dialog.
#include "shell/dialog_commands.h"

#include "platform/ui/message_box.h"
#include "shell/noctaris_view.h"
#include "skyview/display_options_outcome.h"

namespace {
constexpr std::string_view kApplicationCaption = "Noctaris";
}  // namespace

// Opens with the taskbar and the input panel (ShowShellForDialog(true)); accepted, the
// time base is rebuilt from the new civil fields and the view recomputes and presents.
void OnSetTimeDate(CNoctarisProView& view) {}

// Opens with the taskbar and the input panel; accepted, the view recomputes and presents.
void OnSetLocation(CNoctarisProView& view) {}

// Accepted, the choice goes to CentreOnGotoChoice.
void OnGotoObject(CNoctarisProView& view) {}

// Accepted, the dialog stores the entered place in the centre's equatorial angles and
// calls CentreOnEnteredEquatorial.
void OnGotoRaDec(CNoctarisProView& view) {}

// Accepted, the dialog sets the centre and calls ShowEnteredHorizontal.
void OnGotoAltAzimuth(CNoctarisProView& view) {}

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
