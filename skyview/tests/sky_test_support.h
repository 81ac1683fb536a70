#pragma once
// A sky view started as the program starts it, on a temporary device root and a
// fixed clock, drawing into a 240 x 320 window surface.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/device_provisioning.h"
#include "engine/numeric.h"
#include "platform/gfx/gfx.h"
#include "platform/system/random.h"
#include "platform/system/tests/temp_folder.h"
#include "settings/settings.h"
#include "skyview/catalogue_update.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"
#include "skyview/view_startup.h"

inline CivilDateTime Clock(int year, int month, int day, int hour, int minute = 0) {
    CivilDateTime civil;
    civil.year = static_cast<int16_t>(year);
    civil.month = static_cast<int16_t>(month);
    civil.day = static_cast<int16_t>(day);
    civil.hour = static_cast<int16_t>(hour);
    civil.minute = static_cast<int16_t>(minute);
    civil.second = 0;
    return civil;
}

class SkyFixture {
public:
    // `drawsOnWindowSurface` as a render to a file starts the view.
    explicit SkyFixture(const CivilDateTime& clock, double latitude = 51.5,
                        const std::function<void(Settings&)>& configure = {}, bool drawsOnWindowSurface = false) {
        ApplyDefaultSettings(settings);
        settings.latitude = latitude;
        if (configure) configure(settings);
        ProvisionDeviceRoot(device);
        windowBitmap = gfx::CreateBitmap(240, 320);
        windowDc = gfx::CreateMemoryDc();
        gfx::Select(windowDc, windowBitmap);
        platform::Random random(1);
        view.surfaces.drawsOnWindowSurface = drawsOnWindowSurface;
        messages = ConstructSkyView(view, settings, windowDc, device, clock, random);
        InitialUpdate(view, settings);
    }
    ~SkyFixture() {
        DestroySkyView(view);
        gfx::DeleteDc(windowDc);
        gfx::DeleteObject(windowBitmap);
    }
    SkyFixture(const SkyFixture&) = delete;
    SkyFixture& operator=(const SkyFixture&) = delete;

    // After switches changed: positions and palette as the program would bring them.
    void Refresh() {
        RecomputePositions(view.scene, settings);
        BuildPalette(view.palette, settings, view.systemColours);
    }

    // Renders a fresh frame and presents it; returns what the window shows.
    const gfx::Surface& Render() {
        view.state.needsRender = true;
        Present(view, settings, windowDc);
        return *gfx::DcSurface(windowDc);
    }
    const gfx::Surface& Offscreen() const { return *gfx::DcSurface(view.surfaces.offscreenDc); }

    void Centre(double altitude, double azimuth, double fieldScale = 0.397) {
        SetCentre(view.state, altitude, azimuth);
        SetFieldScale(view.state, fieldScale);
    }

    platform::testing::TempFolder folder;
    platform::MachineRoot device{folder.path(), platform::MachineKind::Device};
    Settings settings;
    SkyView view;
    gfx::Handle windowBitmap = gfx::kNoHandle;
    gfx::Handle windowDc = gfx::kNoHandle;
    std::vector<std::string> messages;
};

// Every layer that could put something anywhere on the screen, off.
inline void BareSky(Settings& settings) {
    for (DisplayFlag flag : {DisplayFlag::showStars, DisplayFlag::showPlanets, DisplayFlag::showSunMoon,
                             DisplayFlag::showSights, DisplayFlag::showCompassPoints, DisplayFlag::showLabels,
                             DisplayFlag::showTimeAndPosition, DisplayFlag::showOutlines, DisplayFlag::showMilkyWay,
                             DisplayFlag::showEcliptic, DisplayFlag::showTrees})
        settings.displayFlags[flag] = 0;
}

inline int CountPixels(const gfx::Surface& surface, const gfx::Rect& area,
                       const std::function<bool(gfx::Colour)>& matches) {
    int count = 0;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, surface.height); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, surface.width); ++x)
            if (matches(gfx::SurfacePixel(surface, x, y))) ++count;
    return count;
}

inline int CountDifferences(const gfx::Surface& a, const gfx::Surface& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
        if (a.pixels[i] != b.pixels[i]) ++count;
    return count;
}

// The colour modes a layer is checked in: the three modes, and the colour display inverted.
struct ColourModeCase {
    const char* name;
    int colourMode;
    bool inverted;
};
inline constexpr ColourModeCase kColourModeCases[] = {
    {"colour", 0, false}, {"standard", 1, false}, {"red", 2, false}, {"inverted", 0, true}};

inline void UseColourMode(Settings& settings, const ColourModeCase& mode) {
    settings.colourMode = static_cast<int16_t>(mode.colourMode);
    settings.displayFlags[DisplayFlag::invertColours] = mode.inverted;
}

// Pixels of one colour within `radius` of a point.
inline int CountNear(const gfx::Surface& surface, gfx::Point at, int radius, gfx::Colour colour) {
    return CountPixels(surface, {at.x - radius, at.y - radius, at.x + radius + 1, at.y + radius + 1},
                       [&](gfx::Colour p) { return p == colour; });
}
