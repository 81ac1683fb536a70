/*
 * Drives the sky view through its window's life. OnCreate builds the sky against an off-screen,
 * device-sized surface and installs the sky's system colours. OnInitialUpdate applies the command
 * line's start-up requests once. The first OnPaint posts the About box and welcome sequence as a
 * task. Stylus, key, timer and command handlers pass the work to skyview functions through a
 * short-lived WindowDc and keep transientText_ for VisibleText. OnDestroy saves the settings to a
 * freshly opened registry, then releases the sky, the extension library and the surface in that
 * order.
 */
#include "shell/noctaris_view.h"

#include <iostream>

#include "engine/civil_clock_reading.h"
#include "extlib/nx.h"
#include "platform/gfx/gfx.h"
#include "platform/host/device_window.h"
#include "platform/system/device_system_colours.h"
#include "platform/system/registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"
#include "resources/handheld/resource_ids.h"
#include "settings/settings.h"
#include "settings/settings_registry.h"
#include "shell/about_box.h"
#include "shell/dialog_commands.h"
#include "shell/magnitude_legend.h"
#include "shell/scope_commands.h"
#include "skyview/catalogue_update.h"
#include "skyview/colour_capability.h"
#include "skyview/display_options_outcome.h"
#include "skyview/hold_popup.h"
#include "skyview/layer_support.h"
#include "skyview/mount_reticle.h"
#include "skyview/orrery.h"
#include "skyview/overlay_text.h"
#include "skyview/present.h"
#include "skyview/stylus_gestures.h"
#include "skyview/view_commands.h"
#include "skyview/view_keys.h"
#include "skyview/view_operations.h"
#include "skyview/view_startup.h"

namespace {

// Shown once by RunStartupSequence, and only while the firstRun display flag is still set.
constexpr std::string_view kWelcomeCaption = "Welcome!";
constexpr std::string_view kWelcomeText =
    "Welcome to Noctaris! As this is the first time you have used this program, please confirm your location and "
    "the time/date in the following dialogs.\n\nExtra help is available from both the File/Help menu, and Durive "
    "Deduve.\n\nThank you for supporting software development.";

// A device context onto the view's window for the length of one operation.
class WindowDc {
public:
    // Takes the window's device context on construction and gives it back in the destructor, so a
    // handler's drawing always ends with the context released, even on an early return.
    explicit WindowDc(ui::Window& window) : window_(window), dc_(window.GetDc()) {}
    ~WindowDc() { window_.ReleaseDc(dc_); }
    // A copy would release the same context twice.
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    // Converts implicitly, so a WindowDc can be passed wherever a gfx::Handle is expected.
    operator gfx::Handle() const { return dc_; }

private:
    ui::Window& window_;
    gfx::Handle dc_;
};

}  // namespace

CNoctarisProView::CNoctarisProView(AppContext& app) : app_(app) {}

CNoctarisProView::~CNoctarisProView() { Destroy(); }

bool CNoctarisProView::OnCreate() {
    // The sky calls this hook after a presentation; it hides the taskbar and input-panel button
    // again after ShowShellForDialog has shown them for a dialog.
    sky_.shell.hideTaskbarAndInputPanel = [this] {
        if (ui::Shell* shell = ui::Shell::Current()) shell->FullScreen(TopLevel(), ui::kHideTaskbar | ui::kHideSipButton);
        // Every presentation wipes what was drawn straight onto the window.
        transientText_.clear();
        // Picks up a colour-mode change made since the last paint, and repaints every window only
        // when the colours really differ.
        RepaintIfSystemColoursChanged();
    };
    sky_.shell.refreshCommandBar = [this] { RefreshCommandBarChecks(); };
    AttachScope(*this);

    Settings& settings = app_.settings;
    // Defaults are applied before ConstructSkyView reads the settings.
    ApplyDefaultSettings(settings);
    // The sky is drawn onto this off-screen bitmap the size of the device screen; the bitmap and
    // its DC are kept until OnDestroy.
    screenBitmap_ = gfx::CreateBitmap(host::kDeviceScreenWidth, host::kDeviceScreenHeight);
    screenDc_ = gfx::CreateSurfaceDc(screenBitmap_);
    const std::vector<std::string> messages = ConstructSkyView(
        sky_, settings, screenDc_, app_.device, CivilFromClockReading(app_.clock.Now()), app_.random);
    // Construction returns warnings rather than failing: each one is shown in its own exclamation
    // box, and OnCreate still returns true.
    for (const std::string& message : messages) ui::MessageBox(TopLevel(), message, "", ui::kMbOk | ui::kMbIconExclamation);
    // The colour modes tint the shell and every control through these (red mode).
    paintedSystemColours_ = sky_.systemColours.current;
    ui::SetSystemColourSource(&sky_.systemColours);
    StoreDeviceSystemColours();
    return true;
}

void CNoctarisProView::RepaintIfSystemColoursChanged() {
    // The whole array is compared, so only a real change of colours costs a repaint of all
    // windows.
    if (sky_.systemColours.current == paintedSystemColours_) return;
    paintedSystemColours_ = sky_.systemColours.current;
    StoreDeviceSystemColours();
    System().RepaintAll();
}

// A failed write is only reported on stderr; the program carries on with its own colours.
void CNoctarisProView::StoreDeviceSystemColours() const {
    // The device's other programs (help viewer, world clock) paint with them while this one runs.
    if (const platform::Status stored = platform::WriteDeviceSystemColours(app_.device.hostFolder, sky_.systemColours);
        !stored)
        std::cerr << "noctaris: " << stored.message << "\n";
}

void CNoctarisProView::OnDestroy() {
    // The scope is detached and both timers are stopped first, so no tick and no hold popup runs
    // into a sky that is being torn down.
    DetachScope(*this);
    if (updateClockRunning_) {
        KillTimer(kUpdateClockTimer);
        updateClockRunning_ = false;
    }
    KillTimer(kHoldTimer);
    // The legend was built from sky_ and the settings, so it goes before DestroySkyView.
    legend_.reset();
    // Read afresh: other programs of the device may have written the registry meanwhile.
    platform::Registry registry =
        platform::Registry::Open(app_.device.hostFolder / platform::kRegistryFileName);
    if (!registry.LoadProblem().empty()) std::cerr << "noctaris: " << registry.LoadProblem() << "\n";
    // Saved while sky_.scene.civil is still valid, before DestroySkyView; problems appear in
    // message boxes with no owner, because the view's window is going away.
    SaveSettingsToRegistry(app_.settings, sky_.scene.civil, registry,
                           [](std::string_view text, std::string_view caption) {
                               ui::MessageBox(nullptr, text, caption, ui::kMbOk);
                           });
    DestroySkyView(sky_);
    // The device keeps the colours as they were last; the source is then cleared because sky_ no
    // longer backs it.
    StoreDeviceSystemColours();
    ui::SetSystemColourSource(nullptr);
    NxDestroy();
    // The DC is deleted before the bitmap it draws on; resetting both to kNoHandle makes a
    // repeated release skip them.
    if (screenDc_ != gfx::kNoHandle) gfx::DeleteDc(screenDc_);
    if (screenBitmap_ != gfx::kNoHandle) gfx::DeleteObject(screenBitmap_);
    screenDc_ = screenBitmap_ = gfx::kNoHandle;
}

void CNoctarisProView::OnInitialUpdate() {
    Settings& settings = app_.settings;
    // Only the first initial update applies the command line's requests: the setting assignments
    // before InitialUpdate reads the settings, and the centre and field scale after it, so
    // InitialUpdate does not overwrite them.
    if (!startupRequestsApplied_) {
        for (const SettingAssignment& assignment : app_.startup.assignments) ApplySettingAssignment(settings, assignment);
    }
    InitialUpdate(sky_, settings);
    if (!startupRequestsApplied_) {
        startupRequestsApplied_ = true;
        if (app_.startup.centre) SetCentre(sky_.state, app_.startup.centre->altitudeDegrees, app_.startup.centre->azimuthDegrees);
        if (app_.startup.fieldScale) SetFieldScale(sky_.state, *app_.startup.fieldScale);
    }
    RefreshCommandBarChecks();
    PresentNow();
}

void CNoctarisProView::OnPaint(gfx::Handle dc) {
    Settings& settings = app_.settings;
    // True only for a first paint that has not yet scheduled the sequence; startupScheduled_ keeps
    // later paints from scheduling it again while firstFrame_ is still set.
    const bool starting = firstFrame_ && !startupScheduled_;
    // The colour capability is checked once, against the first paint's own context.
    if (starting) CheckColourCapability(sky_, settings, dc);
    RefreshCommandBarChecks();
    Present(sky_, settings, dc);
    if (!starting) return;
    // The About box and the welcome sequence run once this paint is over.
    startupScheduled_ = true;
    const ui::WindowHandle self = Handle();
    // Runs after this paint returns; the handle lookup confirms the window still belongs to this
    // view, since the view may be destroyed while the task waits.
    System().PostTask([this, self, &system = System()] {
        if (system.Find(self) == this) RunStartupSequence();
    });
}

void CNoctarisProView::RunStartupSequence() {
    Settings& settings = app_.settings;
    AboutBox about(TopLevel(), settings, app_.random, StarDataStatus());
    // Modal: the sequence continues only after the About box is closed.
    about.DoModal();
    // The program may have been ended meanwhile (a refused extension library, the window
    // closed, a termination request): then nothing more of the sequence runs.
    const auto ended = [this] { return !IsCreated() || System().QuitRequested(); };
    if (ended()) return;
    PresentNow();
    // Cleared only once the About box has passed and the sky is shown; if the program ended there,
    // the flag stays set.
    firstFrame_ = false;
    if (!IsOn(settings, DisplayFlag::firstRun)) return;
    // The flag is cleared before the welcome box, and OnDestroy saves the settings, so a run that
    // ends during the dialogs does not welcome the user again.
    settings.displayFlags[DisplayFlag::firstRun] = 0;
    ui::MessageBox(TopLevel(), kWelcomeText, kWelcomeCaption, ui::kMbOk);
    if (ended()) return;
    // Time and date first, then location, each only if the program is still running.
    OnSetTimeDate(*this);
    if (ended()) return;
    OnSetLocation(*this);
}

void CNoctarisProView::PresentNow() {
    // The DC is released when dc leaves scope, right after the presentation.
    WindowDc dc(*this);
    Present(sky_, app_.settings, dc);
}

void CNoctarisProView::RecomputeAndPresent() {
    RecomputePositions(sky_.scene, app_.settings);
    // Marks the picture stale so that Present renders it anew from the recomputed positions.
    sky_.state.needsRender = true;
    PresentNow();
}

void CNoctarisProView::ShowAcceptedOptions(bool paletteChanged) {
    {
        // The inner scope releases the DC before the command bar is refreshed and the top-level
        // window invalidated.
        WindowDc dc(*this);
        ShowAcceptedDisplayOptions(sky_, app_.settings, dc, paletteChanged);
    }
    RefreshCommandBarChecks();
    if (paletteChanged) TopLevel()->Invalidate();
}

void CNoctarisProView::ShowShellForDialog(bool inputPanel) {
    // The taskbar is always shown; the input-panel button only for a dialog that takes typing, and
    // is otherwise hidden.
    if (ui::Shell* shell = ui::Shell::Current())
        shell->FullScreen(TopLevel(), ui::kShowTaskbar | (inputPanel ? ui::kShowSipButton : ui::kHideSipButton));
}

void CNoctarisProView::RefreshCommandBarChecks() {
    // The top-level window may be no frame or may lack a command bar; then nothing is checked.
    auto* frame = dynamic_cast<ui::Frame*>(TopLevel());
    ui::CommandBar* bar = frame ? frame->GetCommandBar() : nullptr;
    if (!bar) return;
    bar->SetButtonCheck(kCmdToggleOutlines, IsOn(app_.settings, DisplayFlag::showOutlines));
    bar->SetButtonCheck(kCmdToggleLabels, IsOn(app_.settings, DisplayFlag::showLabels));
    bar->SetButtonCheck(kCmdStartStopClock, updateClockRunning_);
}

int CNoctarisProView::StarDataStatus() const { return sky_.scene.catalogue.status; }

bool CNoctarisProView::LegendShown() const { return legend_ != nullptr; }

void CNoctarisProView::ToggleLegend() {
    // A shown legend is closed and the sky presented again to cover where it was.
    if (legend_) {
        legend_.reset();
        PresentNow();
        return;
    }
    legend_ = std::make_unique<MagnitudeLegend>(sky_, app_.settings);
    // A legend that fails to open is dropped at once, so LegendShown stays false.
    if (!legend_->Open(*this)) legend_.reset();
}

void CNoctarisProView::OnStylusDown(ui::Point p) {
    StylusDown(sky_.state, p.x, p.y);
    // If the stylus holds for kHoldTimeMs (800 ms), OnTimer opens the hold popup; a move that
    // cancels the hold, or lifting the stylus, kills the timer first.
    SetTimer(kHoldTimer, kHoldTimeMs);
}

void CNoctarisProView::OnStylusMove(ui::Point p) {
    WindowDc dc(*this);
    const DragFeedback feedback = StylusMove(sky_, app_.settings, dc, p.x, p.y);
    if (feedback.cancelsHold) KillTimer(kHoldTimer);
    // The move's zoom text replaces transientText_ for VisibleText.
    transientText_ = feedback.zoomText;
}

void CNoctarisProView::OnStylusUp(ui::Point p) {
    KillTimer(kHoldTimer);
    WindowDc dc(*this);
    StylusUp(sky_, app_.settings, dc, p.x, p.y);
}

void CNoctarisProView::ShowHoldPopup() {
    SkyViewState& state = sky_.state;
    // Killed here so the popup does not open again every 800 ms.
    KillTimer(kHoldTimer);
    state.holdShown = true;
    // holdShown stays set after the popup; popupBusy covers only the drawing call.
    state.popupBusy = true;
    HoldPopup popup;
    {
        WindowDc dc(*this);
        popup = ::ShowHoldPopup(sky_, app_.settings, dc, app_.device, state.tapX, state.tapY);
    }
    state.popupBusy = false;
    // The popup's text stays in VisibleText until the next presentation clears it.
    transientText_ = popup.text;
    if (popup.found) {
        // The marked object stays in view a moment, as the device kept it.
        System().Present();
        // Present puts the mark on the screen before the kHoldMarkPauseMs (500 ms) wait.
        System().Clock().SleepUntil(System().Clock().NowMs() + kHoldMarkPauseMs);
    }
    // The slew offer follows at the tapped point, whether or not an object was found.
    OfferSlewHere(*this, state.tapX, state.tapY);
}

void CNoctarisProView::ShowFoundObject(std::string_view text, std::optional<gfx::Point> pixel) {
    {
        WindowDc dc(*this);
        ::ShowObjectMark(sky_, app_.settings, dc, text, pixel);
    }
    transientText_ = std::string(text);
    System().Present();
    System().Clock().SleepUntil(System().Clock().NowMs() + kHoldMarkPauseMs);
}

void CNoctarisProView::OnTimer(int id) {
    // Both ids are checked on their own; any other id is ignored.
    if (id == kUpdateClockTimer) Tick();
    if (id == kHoldTimer) ShowHoldPopup();
}

void CNoctarisProView::HandleKeyDown(int key) {
    // Escape first aborts a running slew; only when no slew was aborted does the key reach the
    // view.
    if (key == ui::key::kEscape && AbortScopeSlew(*this)) return;
    WindowDc dc(*this);
    // ViewKeyDown handles most keys itself; the three results it returns need the view's clock,
    // and NotMine and Done need nothing more.
    switch (ViewKeyDown(sky_, app_.settings, dc, key)) {
        case ViewKeyResult::StepForward: StepTime(+1.0); break;
        case ViewKeyResult::StepBack: StepTime(-1.0); break;
        case ViewKeyResult::ReadClock: SetTimeFromDeviceClock(); break;
        case ViewKeyResult::NotMine:
        case ViewKeyResult::Done: break;
    }
}

void CNoctarisProView::HandleKeyUp(int key) { ViewKeyUp(sky_.state, key); }

bool CNoctarisProView::OnCommand(int id, int code, ui::WindowHandle source) {
    Settings& settings = app_.settings;
    {
        // View commands get the first chance, with a DC held only for them; the scope ends before
        // the switch, so ToggleOrrery takes its own DC.
        WindowDc dc(*this);
        if (RunViewCommand(sky_, settings, dc, id)) {
            // A switch of the command bar may have changed without the bar's own button.
            RefreshCommandBarChecks();
            // A quick-goto command also slews the scope to where the view now points.
            if (IsQuickGotoCommand(id)) SlewScopeToView(*this);
            return true;
        }
    }
    switch (id) {
        case kCmdOrreryMode: {
            WindowDc dc(*this);
            ToggleOrrery(sky_, settings, dc);
            return true;
        }
        case kCmdMagnitudeLegend: ToggleLegend(); return true;
        case kCmdTimeAdvance: StepTime(+1.0); return true;
        case kCmdTimeRegress: StepTime(-1.0); return true;
        case kCmdCurrentTime: SetTimeFromDeviceClock(); return true;
        case kCmdStartStopClock: StartStopClock(); return true;
        case kCmdPeriodSettings: RunPeriodSettings(); return true;
        case kCmdSetTimeDate: OnSetTimeDate(*this); return true;
        case kCmdSetLocation: OnSetLocation(*this); return true;
        case kCmdGotoObject: OnGotoObject(*this); return true;
        case kCmdGotoRaDec: OnGotoRaDec(*this); return true;
        case kCmdGotoAltAzimuth: OnGotoAltAzimuth(*this); return true;
        case kCmdFind: OnFind(*this); return true;
        case kCmdDisplayOptions: OnDisplayOptions(*this); return true;
        case kCmdEphemeris: OnEphemeris(*this); return true;
        case kCmdLunarPhases: OnLunarPhases(*this); return true;
        case kCmdMoonsOfJupiter: OnMoonsOfJupiter(*this); return true;
        // Any id left over goes to the scope commands, whose result is returned.
        default: return RunScopeCommand(*this, id);
    }
}

bool CNoctarisProView::OnUpdateCommand(ui::CommandState& state) {
    // Only these three commands get a check state here; false leaves every other command to
    // default handling.
    switch (state.id) {
        case kCmdOrreryMode: state.Check(IsOn(app_.settings, DisplayFlag::orreryMode)); return true;
        case kCmdStartStopClock: state.Check(updateClockRunning_); return true;
        case kCmdMagnitudeLegend: state.Check(LegendShown()); return true;
        default: return false;
    }
}

std::string CNoctarisProView::VisibleText() const {
    const Settings& settings = app_.settings;
    std::string text;
    // Joins the non-empty lines with " | ". For example, in orrery mode with the time shown, no
    // mount and no transient text: "(Orbits not drawn to scale) | " followed by the time line.
    const auto add = [&text](std::string_view line) {
        if (line.empty()) return;
        if (!text.empty()) text += " | ";
        text += line;
    };
    const bool orrery = IsOn(settings, DisplayFlag::orreryMode);
    if (orrery) add("(Orbits not drawn to scale)");
    if (!orrery && Whole(sky_.state.centreAltitude) < 0) add("Below horizon.");
    if (IsOn(settings, DisplayFlag::showTimeAndPosition)) {
        add(TimeLineText(sky_.scene.civil, IsOn(settings, DisplayFlag::realTimeMode)));
        // The position, equator and magnification lines appear only outside orrery mode.
        if (!orrery) {
            add(PositionLineText(sky_.state));
            add(EquatorLineText(sky_.state));
            add(MagnificationText(sky_.state.fieldScale));
        }
    }
    if (sky_.mount) {
        add(ScopeLineText(*sky_.mount));
        // With a mount attached, its line and its slewing state follow the time lines.
        add(sky_.mount->slewing ? "Telescope slewing" : "Telescope settled");
    }
    add(transientText_);
    return text;
}
