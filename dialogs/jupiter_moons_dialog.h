#pragma once
// The Moons of Jupiter side view: Io, Europa, Ganymede and Callisto beside Jupiter
// as seen from the Earth, animated forwards or backwards a tenth of a day a step.
#include <array>

#include "engine/civil_date_time.h"
#include "platform/gfx/geometry.h"
#include "platform/ui/dialog.h"

struct Settings;

inline constexpr double kJupiterStepDays = 0.1;
inline constexpr int kJupiterTimerId = 1;
inline constexpr int kJupiterSlowTickMs = 1000;
inline constexpr int kJupiterFastTickMs = 400;
inline constexpr gfx::Rect kJupiterOffsetTextRect{4, 53, 160, 70};

// Kept for the program's lifetime; the next opening starts it afresh.
struct JupiterMoonsState {
    double startDayNumber = 0.0;  // days from 2000 January 1.5 when the view opened
    double dayNumber = 0.0;       // the day number shown
    double step = kJupiterStepDays;  // days a timer tick adds: +0.1 or -0.1
    int stepCount = 0;            // signed ticks since the opening or the last reset
    bool running = false;         // the animation timer runs
    std::array<double, 4> offsets{};  // Io, Europa, Ganymede, Callisto; Jupiter radii, + to the right
};

// The text above the band: how far the animation has moved from the start, in hours.
std::string JupiterOffsetText(int stepCount);

// Draws the band with Jupiter and its moons and the offset text into the client area.
void PaintJupiterMoons(gfx::Handle dc, const JupiterMoonsState& state, const Settings& settings);

class JupiterMoonsDialog : public ui::Dialog {
public:
    JupiterMoonsDialog(ui::Window* owner, JupiterMoonsState& state, const CivilDateTime& civil,
                       const Settings& settings);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;
    void OnTimer(int id) override;
    void OnPaint(gfx::Handle dc) override;
    void OnDestroy() override;

private:
    void Animate(double step, int tickMs);
    void StopTimer();
    void ShowDayNumber();

    JupiterMoonsState& state_;
    CivilDateTime civil_;
    const Settings& settings_;
};

// Opens the view modally for the civil date and time of the settings' zone.
void ShowMoonsOfJupiter(ui::Window* owner, JupiterMoonsState& state, const CivilDateTime& civil,
                        const Settings& settings);
