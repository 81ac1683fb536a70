#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/jupiter_moons_dialog.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"
#include "platform/ui/document.h"
#include "shell/app_context.h"
#include "skyview/sky_view.h"

class MagnitudeLegend;

// The view's two window timers.
inline constexpr int kUpdateClockTimer = 1;
inline constexpr int kHoldTimer = 2;
inline constexpr int kHoldTimeMs = 800;
// How long a found object stays marked before the popup returns.
inline constexpr int kHoldMarkPauseMs = 500;

// The program's one view: the sky (or the orrery) over the whole device screen. It
// builds the sky when it is created, takes it from the settings at every initial update,
// presents it at every paint, runs the start-up sequence on its first frame, answers the
// stylus, the keys, its timers and its commands, and at exit writes the settings to the
// registry and releases everything in order.
class CNoctarisProView : public ui::View {
public:
    explicit CNoctarisProView(AppContext& app);
    ~CNoctarisProView() override;

    AppContext& App() { return app_; }
    Settings& AppSettings() { return app_.settings; }
    SkyView& Sky() { return sky_; }

    // The render-and-present cycle onto the window.
    void PresentNow();
    // Recomputes every position, marks the picture stale and presents.
    void RecomputeAndPresent();
    // A dialog opens over the view: the shell shows the taskbar, and the input-panel
    // button when the dialog takes typing.
    void ShowShellForDialog(bool inputPanel);
    // The command bar's check buttons from showOutlines, showLabels and the clock.
    void RefreshCommandBarChecks();

    // The update clock (timer 1).
    bool UpdateClockRunning() const { return updateClockRunning_; }
    // Adds one step of the update parameters times `factor` to the time, recomputes, then
    // follows the lock target or redraws.
    void StepTime(double factor);
    void StopClockAtCalendarEdge();
    void SetTimeFromDeviceClock();
    void StartStopClock();
    void RunPeriodSettings();
    // The accepted options sheet's changes shown: palette, positions, picture; the whole
    // window repainted when the palette changed.
    void ShowAcceptedOptions(bool paletteChanged);
    // The Moons of Jupiter view keeps its state for the whole run.
    JupiterMoonsState& JupiterMoons() { return jupiterMoons_; }
    // The popup's mark on a found object: `text` at the top, a square around `pixel`
    // when it is on the screen, held a moment as the hold popup is.
    void ShowFoundObject(std::string_view text, std::optional<gfx::Point> pixel);
    // The stars' source, for the About box.
    int StarDataStatus() const;
    bool LegendShown() const;

    bool OnCommand(int id, int code, ui::WindowHandle source) override;
    bool OnUpdateCommand(ui::CommandState& state) override;
    void OnInitialUpdate() override;
    std::string ClassName() const override { return "SkyView"; }
    // What the screen shows in words: the text lines of the frame, and the zoom text or
    // the popup while one is up.
    std::string VisibleText() const override;

    // The key handlers, also for keys that reach the frame while the view lacks the focus.
    void HandleKeyDown(int key);
    void HandleKeyUp(int key);

protected:
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(gfx::Handle dc) override;
    void OnStylusDown(ui::Point p) override;
    void OnStylusMove(ui::Point p) override;
    void OnStylusUp(ui::Point p) override;
    void OnKeyDown(int key, bool shift) override { HandleKeyDown(key); }
    void OnKeyUp(int key, bool shift) override { HandleKeyUp(key); }
    void OnTimer(int id) override;

private:
    void ApplyStartupRequests();
    void RunStartupSequence();
    void Tick();
    void ShowHoldPopup();
    bool StartUpdateTimer();
    void ToggleLegend();
    void RepaintIfSystemColoursChanged();
    void StoreDeviceSystemColours() const;

    AppContext& app_;
    SkyView sky_;
    // The device context for the screen that the sky was built against (and the
    // extension library was handed); it lives as long as the view.
    gfx::Handle screenBitmap_ = gfx::kNoHandle;
    gfx::Handle screenDc_ = gfx::kNoHandle;
    bool firstFrame_ = true;
    bool startupScheduled_ = false;
    bool startupRequestsApplied_ = false;
    bool updateClockRunning_ = false;
    std::string transientText_;  // the zoom text or the popup's text, until the next presentation
    // The system colours the windows were last painted with: a colour mode that changes
    // them repaints the shell and the controls.
    std::array<platform::ColourRef, platform::kSystemColourCount> paintedSystemColours_{};
    std::unique_ptr<MagnitudeLegend> legend_;
    JupiterMoonsState jupiterMoons_;
};
