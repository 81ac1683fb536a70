// Each command opens its dialog and then does what the view does with the result. Every
// dialog asks the shell for the taskbar when it opens; the view's presentation afterwards
// hides it again.
#include "shell/dialog_commands.h"

#include "dialogs/display_options_sheet.h"
#include "dialogs/ephemeris_dialog.h"
#include "dialogs/goto_coordinates_dialog.h"
#include "dialogs/find_dialog.h"
#include "dialogs/goto_object_dialog.h"
#include "dialogs/gps_wait_dialog.h"
#include "dialogs/jupiter_moons_dialog.h"
#include "dialogs/lunar_calendar_dialog.h"
#include "dialogs/set_location_dialog.h"
#include "dialogs/set_time_dialog.h"
#include "dialogs/world_clock.h"
#include "engine/constellation_labels.h"
#include "platform/ui/message_box.h"
#include "shell/gps_startup.h"
#include "shell/noctaris_view.h"
#include "shell/scope_commands.h"
#include "skyview/display_options_outcome.h"
#include "skyview/layer_support.h"
#include "skyview/projection.h"
#include "skyview/sky_view.h"

namespace {
// Caption of the message box shown when display options are refused.
constexpr std::string_view kApplicationCaption = "Noctaris";
}  // namespace

// If the dialog is accepted, the sky is recomputed for the new time; if it is cancelled, the view
// is only presented again.
void OnSetTimeDate(CNoctarisProView& view) {
    SkyScene& scene = view.Sky().scene;
    AppContext& app = view.App();
    // Used for the dialog's GPS action. It waits for a fix and then restarts the shared device
    // clock at the fix's time, keeping its kind: a virtual clock stays virtual, and any other
    // becomes a clock running from that reading. If no fix arrives, the clock is left untouched.
    const auto gpsNow = [&app](ui::Window* owner) -> std::optional<platform::ClockReading> {
        const std::optional<field::GpsFix> fix = WaitForGpsFix(owner, app.gps, true);
        if (!fix) return std::nullopt;
        const platform::ClockReading reading = HostLocalReadingOfUtc(fix->utcSeconds);
        app.clock = app.clock.IsVirtual() ? platform::DeviceClock::Virtual(reading)
                                          : platform::DeviceClock::RunningFrom(reading);
        return reading;
    };
    // The dialog reads the device clock through this lambda each time it asks, so any reading
    // taken after a GPS restart comes from the new clock.
    const bool accepted = RunSetTimeDialog(view.TopLevel(), view.AppSettings(), scene.time, scene.civil,
                                           [&app] { return app.clock.Now(); }, gpsNow);
    if (accepted)
        view.RecomputeAndPresent();
    else
        view.PresentNow();
}

void OnSetLocation(CNoctarisProView& view) {
    const WorldClockLink worldClock{view.App().device, view.App().standIns};
    if (RunSetLocationDialog(view.TopLevel(), view.AppSettings(), worldClock, view.App().gps)) {
        // The cache held in the scene's time is invalidated before the recompute, so values kept
        // from before the change are not reused.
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
        // The telescope is slewed only when the view was actually centred on the target.
        if (CentreOnGotoTarget(ResolveGotoTarget(*choice), view.Sky().state, scene, view.AppSettings()))
            SlewScopeToView(view);
    }
    view.PresentNow();
}

void OnFind(CNoctarisProView& view) {
    const std::optional<SkyObject> object = RunFindDialog(view.TopLevel());
    if (!object) {
        view.PresentNow();
        return;
    }
    SkyView& sky = view.Sky();
    CentreOnSkyObject(*object, sky.state, sky.scene);
    // Presented before the scope slews. The pixel below is computed from the state that
    // CentreOnSkyObject has just set.
    view.PresentNow();
    SlewScopeToView(view);
    // Centred, the object is drawn at its place's pixel; below the horizon the view says so.
    const Horizontal where = SkyObjectHorizontal(*object, sky.scene);
    const ProjectedPoint point = Project(sky.state, where.altitude, where.azimuth, PixelScale(sky.state));
    // A pixel is passed only when the point is both in front of the viewer and inside the screen;
    // otherwise nullopt is passed.
    const bool shown = IsInFront(point.depth) && IsOnScreen(sky.state, point);
    view.ShowFoundObject(SkyObjectTitle(*object),
                         shown ? std::optional<gfx::Point>(ScreenPixel(sky.state, point)) : std::nullopt);
}

void OnGotoRaDec(CNoctarisProView& view) {
    // The scope is slewed only when the dialog reports success; the view is presented either way.
    if (RunGotoRaDecDialog(view.TopLevel(), view.Sky().state, view.Sky().scene.time)) SlewScopeToView(view);
    view.PresentNow();
}

void OnGotoAltAzimuth(CNoctarisProView& view) {
    if (RunGotoAltAzDialog(view.TopLevel(), view.Sky().state)) SlewScopeToView(view);
    view.PresentNow();
}

void OnDisplayOptions(CNoctarisProView& view) {
    Settings& settings = view.AppSettings();
    // While DisplayOptionsAllowed refuses, the sheet is never opened and an explanation is shown
    // instead.
    if (!DisplayOptionsAllowed(settings)) {
        ui::MessageBox(view.TopLevel(), kOrreryOptionsMessage, kApplicationCaption,
                       ui::kMbOk | ui::kMbIconInformation);
        view.PresentNow();
        return;
    }
    const DisplayOptionsOutcome outcome =
        RunDisplayOptionsSheet(view.TopLevel(), settings, ExtensionOffersFromLibrary());
    if (!outcome.accepted) {
        view.PresentNow();
        return;
    }
    // Accepted options go through ShowAcceptedOptions, which is told whether the palette changed,
    // instead of through PresentNow.
    view.ShowAcceptedOptions(outcome.paletteChanged);
}

// These three commands only show information, so the view is presented afterwards without a
// recompute.
void OnEphemeris(CNoctarisProView& view) {
    ShowEphemeris(view.TopLevel(), view.Sky(), view.AppSettings());
    view.PresentNow();
}

void OnLunarPhases(CNoctarisProView& view) {
    ShowLunarCalendar(view.TopLevel(), view.Sky(), view.AppSettings());
    view.PresentNow();
}

void OnMoonsOfJupiter(CNoctarisProView& view) {
    ShowMoonsOfJupiter(view.TopLevel(), view.JupiterMoons(), view.Sky().scene.civil, view.AppSettings());
    view.PresentNow();
}
