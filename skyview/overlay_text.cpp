#include "skyview/overlay_text.h"

#include <array>
#include <cstdio>

#include "platform/gfx/gfx.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr gfx::Rect kTimeLineBox{4, 4, 240, 20};
constexpr gfx::Rect kPositionLineBox{4, 20, 240, 36};
constexpr gfx::Rect kEquatorLineBox{4, 36, 240, 52};
constexpr gfx::Rect kMagnificationBox{210, 280, 238, 300};
constexpr gfx::Point kTextColourSample{4, 4};
constexpr int kBelowHorizonLeft = 4, kBelowHorizonRight = 200;
constexpr int kBelowHorizonTop = 100, kBelowHorizonBottom = 120;  // below the screen centre
constexpr unsigned kLineFormat = gfx::kTextLeft | gfx::kTextSingleLine | gfx::kTextNoPrefix;

template <typename... Args>
std::string Format(const char* format, Args... args) {
    std::array<char, 96> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, args...);
    return buffer.data();
}

void DrawLine(gfx::Handle dc, std::string_view text, gfx::Rect box) { gfx::DrawTextInRect(dc, text, box, kLineFormat); }

void DrawLineOn(gfx::Handle dc, std::string_view text, gfx::Rect box, gfx::Colour background) {
    gfx::SetBackgroundColour(dc, background);
    DrawLine(dc, text, box);
}

}  // namespace

std::string_view MonthAbbreviation(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : "---"; }

std::string TimeLineText(const CivilDateTime& civil, bool realTimeMode) {
    const std::string month(MonthAbbreviation(civil.month));
    return Format(realTimeMode ? "%02d:%02d:%02d* %2d %s %d" : "%02d:%02d:%02d  %2d %s %d", civil.hour, civil.minute,
                  civil.second, civil.day, month.c_str(), civil.year);
}

std::string PositionLineText(const SkyViewState& state) {
    return Format("Az:%03d:%02d Alt:%02d:%02d", Whole(state.centreAzimuth), Minutes(state.centreAzimuth),
                  Whole(state.centreAltitude), Minutes(state.centreAltitude));
}

std::string EquatorLineText(const SkyViewState& state) {
    return Format("Ra:%02d:%02d Dec: %02d:%02d", Whole(state.centreRightAscension), Minutes(state.centreRightAscension),
                  Whole(state.centreDeclination), Minutes(state.centreDeclination));
}

std::string MagnificationText(double fieldScale) {
    return Format("x%d", static_cast<int>(MagnificationLabel(fieldScale)));
}

void DrawOverlayText(SkyView& view, const Settings& settings, gfx::Handle dc) {
    const SkyViewState& state = view.state;
    const bool orrery = IsOn(settings, DisplayFlag::orreryMode);
    if (Whole(state.centreAltitude) < 0 && !orrery) {
        gfx::SetTextColour(dc, view.palette.colours.star);
        gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Opaque);
        DrawLineOn(dc, "Below horizon.",
                   {kBelowHorizonLeft, state.halfHeight + kBelowHorizonTop, kBelowHorizonRight,
                    state.halfHeight + kBelowHorizonBottom},
                   view.backgrounds.belowHorizon);
    }
    if (!IsOn(settings, DisplayFlag::showTimeAndPosition)) return;
    gfx::SetTextColour(dc, Complement(gfx::GetPixel(dc, kTextColourSample.x, kTextColourSample.y)));
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Opaque);
    DrawLineOn(dc, TimeLineText(view.scene.civil, IsOn(settings, DisplayFlag::realTimeMode)), kTimeLineBox,
               view.backgrounds.timeLine);
    if (orrery) return;
    DrawLineOn(dc, PositionLineText(state), kPositionLineBox, view.backgrounds.positionLine);
    DrawLineOn(dc, EquatorLineText(state), kEquatorLineBox, view.backgrounds.equatorLine);
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    DrawLine(dc, MagnificationText(state.fieldScale), kMagnificationBox);
}
