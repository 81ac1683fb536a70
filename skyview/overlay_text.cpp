/*
 * Composes the text drawn over the sky: a "Below horizon." notice when the centre's whole altitude
 * is negative, and, when the setting is on, the time line, the azimuth and altitude line, the
 * right ascension and declination line, and the magnification. In orrery mode only the time line
 * is shown. The line builders turn values into text through RoundToMinutes and Format, and
 * DrawOverlayText places each line in a fixed box on its own background colour.
 */
#include "skyview/overlay_text.h"

#include <array>
#include <cmath>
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
constexpr int kBelowHorizonLeft = 4, kBelowHorizonRight = 200;
constexpr int kBelowHorizonTop = 100, kBelowHorizonBottom = 120;  // below the screen centre
constexpr unsigned kOverlayLineFormat = gfx::kTextLeft | gfx::kTextSingleLine | gfx::kTextNoPrefix;

template <typename... Args>
std::string Format(const char* format, Args... args) {
    // The buffer is zero-filled and snprintf truncates output longer than 95 characters, so the
    // result is always terminated.
    std::array<char, 96> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, args...);
    return buffer.data();
}

void DrawLine(gfx::Handle dc, std::string_view text, gfx::Rect box) { gfx::DrawTextInRect(dc, text, box, kOverlayLineFormat); }

void DrawLineOn(gfx::Handle dc, std::string_view text, gfx::Rect box, gfx::Colour background) {
    gfx::SetBackgroundColour(dc, background);
    DrawLine(dc, text, box);
}

constexpr int kMinutesPerWhole = 60;
constexpr int kDegreesPerTurn = 360;
constexpr int kHoursPerDay = 24;

double CentreValue(AngleValue angle) { return Value(angle); }

// The whole part as "%02d" of its signed value; an angle between -1 and 0 keeps
// its sign as "-00".
std::string SignedWhole(const SignedMinutes& parts) {
    if (parts.negative && parts.whole == 0) return "-00";
    return Format("%02d", parts.negative ? -parts.whole : parts.whole);
}

}  // namespace

std::string_view MonthAbbreviation(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : "---"; }

std::string TimeLineText(const CivilDateTime& civil, bool realTimeMode) {
    const std::string month(MonthAbbreviation(civil.month));
    // The '*' and the space in its place have the same width, so the date keeps its column in both
    // modes.
    return Format(realTimeMode ? "%02d:%02d:%02d* %2d %s %d" : "%02d:%02d:%02d  %2d %s %d", civil.hour, civil.minute,
                  civil.second, civil.day, month.c_str(), civil.year);
}

SignedMinutes RoundToMinutes(double value, int wholeWrap) {
    SignedMinutes parts;
    // The absolute value is rounded, so negative values round the same way as positive ones. For
    // example, -0.999 gives 59.94, then 60, then 1:00 with the sign kept. With wrap 360, 359.999
    // becomes 21600 minutes, which is 0, shown as 000:00.
    long long total = std::llround(std::abs(value) * kMinutesPerWhole);
    if (wholeWrap > 0) total %= static_cast<long long>(wholeWrap) * kMinutesPerWhole;
    // Negative is set only when the rounded total is nonzero, so a tiny negative value reads as
    // 00:00 without a sign.
    parts.negative = value < 0.0 && total > 0;
    parts.whole = static_cast<int>(total / kMinutesPerWhole);
    parts.minutes = static_cast<int>(total % kMinutesPerWhole);
    return parts;
}

std::string PositionLineText(const SkyViewState& state) {
    const SignedMinutes azimuth = RoundToMinutes(CentreValue(state.centreAzimuth), kDegreesPerTurn);
    // A wrap of 0 leaves the altitude's whole part unwrapped.
    const SignedMinutes altitude = RoundToMinutes(CentreValue(state.centreAltitude), 0);
    return Format("Az:%03d:%02d Alt:%s:%02d", azimuth.whole, azimuth.minutes, SignedWhole(altitude).c_str(),
                  altitude.minutes);
}

std::string EquatorLineText(const SkyViewState& state) {
    const SignedMinutes rightAscension = RoundToMinutes(CentreValue(state.centreRightAscension), kHoursPerDay);
    const SignedMinutes declination = RoundToMinutes(CentreValue(state.centreDeclination), 0);
    return Format("Ra:%02d:%02d Dec: %s:%02d", rightAscension.whole, rightAscension.minutes,
                  SignedWhole(declination).c_str(), declination.minutes);
}

std::string MagnificationText(double fieldScale) {
    // The magnification label is truncated to an int before it is printed.
    return Format("x%d", static_cast<int>(MagnificationLabel(fieldScale)));
}

void DrawOverlayText(SkyView& view, const Settings& settings, gfx::Handle dc) {
    const SkyViewState& state = view.state;
    const bool orrery = IsOn(settings, DisplayFlag::orreryMode);
    // The notice's box is placed from halfHeight and drawn opaque on the below-horizon background,
    // in the star colour.
    if (Whole(state.centreAltitude) < 0 && !orrery) {
        gfx::SetTextColour(dc, view.palette.colours.star);
        gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Opaque);
        DrawLineOn(dc, "Below horizon.",
                   {kBelowHorizonLeft, state.halfHeight + kBelowHorizonTop, kBelowHorizonRight,
                    state.halfHeight + kBelowHorizonBottom},
                   view.backgrounds.belowHorizon);
    }
    if (!IsOn(settings, DisplayFlag::showTimeAndPosition)) return;
    // The text lines use the complement of the backgrounds' text colour, on each line's own opaque
    // background.
    gfx::SetTextColour(dc, Complement(view.backgrounds.textColour));
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Opaque);
    DrawLineOn(dc, TimeLineText(view.scene.civil, IsOn(settings, DisplayFlag::realTimeMode)), kTimeLineBox,
               view.backgrounds.timeLine);
    if (orrery) return;
    DrawLineOn(dc, PositionLineText(state), kPositionLineBox, view.backgrounds.positionLine);
    DrawLineOn(dc, EquatorLineText(state), kEquatorLineBox, view.backgrounds.equatorLine);
    // The magnification is drawn with a transparent background, so it shows over whatever lies
    // under its box.
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    DrawLine(dc, MagnificationText(state.fieldScale), kMagnificationBox);
}
