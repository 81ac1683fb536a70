#include "skyview/grid_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/coordinates.h"
#include "engine/numeric.h"
#include "platform/gfx/gfx.h"
#include "skyview/clip_line.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"
#include "skyview/view_frame.h"

namespace {

constexpr std::array<double, 7> kSpacings = {10.0, 5.0, 2.0, 1.0, 0.5, 0.2, 0.1};  // degrees, widest first
// Hour circles, widest first: 1 hour, 30, 10, 5, 2 and 1 minutes.
constexpr std::array<double, 6> kRightAscensionSpacings = {1.0, 0.5, 1.0 / 6, 1.0 / 12, 1.0 / 30, 1.0 / 60};
constexpr int kMinutesPerHour = 60;
constexpr double kSmallestGapPx = 40.0;  // lines closer than this at the centre take the next wider spacing
// Lines are drawn as chords between points half a spacing apart.
constexpr int kChordsPerSpacing = 2;
constexpr double kPolarChordShare = 0.5;
// Towards the celestial poles hour circles crowd together: each band of declination
// keeps only every `factor`-th circle, so that neighbours stay at least half a
// spacing apart on the sky up to the band's top (cos d >= 1 / (2 factor)).
constexpr std::array<int, 4> kHourCircleThinning = {1, 2, 6, 18};
// Labels keep clear of the text lines at the top of the screen and of the screen edge.
constexpr int kLabelTop = 56;
constexpr int kLabelMargin = 2;

struct SkyRange {
    double low = 0.0, high = 0.0;  // degrees
};

// The part of the sky the screen can show, in declination and right ascension (degrees): a
// cap about the centre whose radius reaches the screen's corners, widened by one spacing.
struct VisibleSky {
    SkyRange declination;
    SkyRange rightAscension;
};

VisibleSky VisibleSkyOf(SkyView& view, double spacing) {
    SkyViewState& state = view.state;
    const double scale = PixelScale(state);
    const double corner = std::hypot(state.halfWidth, state.halfHeight);
    const double radius = ToDegrees(std::asin(std::min(1.0, corner / scale))) + spacing;
    const EquatorialHours centre = HorizontalToEquatorial(view.scene.time, ToRadians(Value(state.centreAzimuth)),
                                                          ToRadians(Value(state.centreAltitude)));
    const double d0 = centre.declination, a0 = centre.rightAscension * kDegreesPerHour;
    VisibleSky sky;
    sky.declination = {std::max(-90.0, d0 - radius), std::min(90.0, d0 + radius)};
    if (std::abs(d0) + radius >= 90.0) {
        sky.rightAscension = {0.0, 360.0};
    } else {
        const double half = ToDegrees(std::asin(std::sin(ToRadians(radius)) / std::cos(ToRadians(d0))));
        sky.rightAscension = {a0 - half, a0 + half};
    }
    return sky;
}

// The first multiple of `step` at or above `value`, as a count of steps.
long FirstMultiple(double value, double step) { return std::lround(std::ceil(value / step - 1e-9)); }

// Sines and cosines of the angles first, first + step, first + 2 step, ... (radians),
// each turned from the one before by the step instead of worked out afresh.
class AngleSteps {
public:
    AngleSteps(double firstRadians, double stepRadians)
        : sin_(std::sin(firstRadians)), cos_(std::cos(firstRadians)), sinStep_(std::sin(stepRadians)),
          cosStep_(std::cos(stepRadians)) {}
    double Sin() const { return sin_; }
    double Cos() const { return cos_; }
    void Advance() {
        const double sin = sin_ * cosStep_ + cos_ * sinStep_;
        cos_ = cos_ * cosStep_ - sin_ * sinStep_;
        sin_ = sin;
    }

private:
    double sin_, cos_, sinStep_, cosStep_;
};

// The turned sines and cosines stray from fresh ones by far less than this: a
// point whose up component lies closer to zero is hidden or not by its altitude.
constexpr double kTurnedTrigAgreement = 1e-9;

// A point of a grid line: its place (degrees) and its projection, which is
// Project's own (`exact`) or the view frame's where that cannot change a pixel.
struct GridPoint {
    double declination = 0.0, rightAscension = 0.0;
    ProjectedPoint projected;
    bool exact = false;
    bool drawable = false;
};

// A polyline drawn chord by chord, remembering where it crosses one screen edge.
class GridLine {
public:
    GridLine(SkyView& view, gfx::Handle dc, const ViewFrame& frame, bool hideBelow, bool labelAtLeft)
        : view_(view), dc_(dc), frame_(frame), hideBelow_(hideBelow), labelAtLeft_(labelAtLeft),
          scale_(PixelScale(view.state)), slack_(FrameAgreementPx(scale_)), turn_(SkyTurnOf(view.scene.time)) {}

    // The next point at its place (degrees) with that place's sines and cosines.
    void To(double declinationDegrees, double rightAscensionDegrees, const FixedPlaceTrig& trig) {
        GridPoint point = Placed(declinationDegrees, rightAscensionDegrees, trig);
        if (point.drawable && previous_.drawable) {
            const ProjectedPoint& a = previous_.projected;
            const ProjectedPoint& b = point.projected;
            ClipLine(dc_, view_.state, {CentredX(a), CentredY(a), CentredX(b), CentredY(b)});
            NoteEdgeCrossing(previous_, point);
        }
        previous_ = point;
    }

    // Where the line first crossed its edge (screen pixels), if it did.
    const std::optional<gfx::Point>& Crossing() const { return crossing_; }

private:
    // The point through the view frame, or through Project where the frame's answer
    // lies too near an edge (horizon, depth, pixel) to be sure of Project's.
    GridPoint Placed(double declination, double rightAscension, const FixedPlaceTrig& trig) {
        const FixedPlaceInSky sky = FixedDirectionInSkyOf(turn_, trig);
        GridPoint point;
        point.declination = declination;
        point.rightAscension = rightAscension;
        if (hideBelow_ && std::abs(sky.up) < kTurnedTrigAgreement) return Exact(point);
        if (hideBelow_ && sky.up < 0.0) return point;
        const std::optional<ProjectedPoint> near = LineEndThroughFrame(frame_, {sky.north, sky.east, sky.up}, slack_);
        if (!near) return Exact(point);
        point.projected = *near;
        point.drawable = near->depth >= 0.0 && near->depth <= kLineDepthLimit;
        return point;
    }

    GridPoint Exact(GridPoint point) {
        const Horizontal place =
            FixedPlaceInSkyOf(turn_, FixedPlaceTrigOf(point.rightAscension / kDegreesPerHour, point.declination))
                .position;
        point.projected = Project(view_.state, place.altitude, place.azimuth, scale_);
        point.exact = true;
        point.drawable = !(hideBelow_ && place.altitude < 0.0) && point.projected.depth >= 0.0 &&
                         point.projected.depth <= kLineDepthLimit;
        return point;
    }

    // Crossings of the left edge (x = 0) or the bottom edge (y = screenHeight - 1),
    // found from Project's points for a chord that may cross it.
    void NoteEdgeCrossing(GridPoint& a, GridPoint& b) {
        if (crossing_ || !MayCross(a.projected, b.projected)) return;
        if (!a.exact) a = Exact(a);
        if (!b.exact) b = Exact(b);
        const SkyViewState& state = view_.state;
        const ScreenPoint sa = ToScreen(state, a.projected.x, a.projected.y);
        const ScreenPoint sb = ToScreen(state, b.projected.x, b.projected.y);
        const double edge = EdgeCoordinate();
        const double ua = labelAtLeft_ ? sa.x : sa.y, ub = labelAtLeft_ ? sb.x : sb.y;
        if ((ua < edge) == (ub < edge) || ua == ub) return;
        const double along = (edge - ua) / (ub - ua);
        const double other = labelAtLeft_ ? sa.y + (sb.y - sa.y) * along : sa.x + (sb.x - sa.x) * along;
        const int limit = labelAtLeft_ ? state.screenHeight : state.screenWidth;
        if (other < (labelAtLeft_ ? kLabelTop : 0) || other >= limit) return;
        crossing_ = labelAtLeft_ ? gfx::Point{0, static_cast<int>(other)}
                                 : gfx::Point{static_cast<int>(other), state.screenHeight - 1};
    }

    double EdgeCoordinate() const { return labelAtLeft_ ? 0.0 : view_.state.screenHeight - 1.0; }

    // Whether the chord's ends may lie on either side of the edge.
    bool MayCross(const ProjectedPoint& a, const ProjectedPoint& b) const {
        const ScreenPoint sa = ToScreen(view_.state, a.x, a.y), sb = ToScreen(view_.state, b.x, b.y);
        const double ua = labelAtLeft_ ? sa.x : sa.y, ub = labelAtLeft_ ? sb.x : sb.y;
        const double edge = EdgeCoordinate();
        return std::min(ua, ub) < edge + slack_ && std::max(ua, ub) >= edge - slack_;
    }

    SkyView& view_;
    gfx::Handle dc_;
    const ViewFrame& frame_;
    bool hideBelow_;
    bool labelAtLeft_;
    double scale_;
    double slack_;
    SkyTurn turn_;
    GridPoint previous_;
    std::optional<gfx::Point> crossing_;
};

std::string DegreesText(double degrees) {
    char text[16];
    std::snprintf(text, sizeof text, "%g\xC2\xB0", degrees);
    return text;
}

// "5h", or "5h30m" between whole hours.
std::string HoursText(double hours) {
    const long minutes = std::lround(hours * kMinutesPerHour);
    char text[48];  // room for "%ldh%02ldm" with any two longs
    if (minutes % kMinutesPerHour == 0)
        std::snprintf(text, sizeof text, "%ldh", minutes / kMinutesPerHour);
    else
        std::snprintf(text, sizeof text, "%ldh%02ldm", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
    return text;
}

// Writes a label with its top-left corner at `at` unless it would cover one already written.
void DrawLabel(gfx::Handle dc, const std::string& text, gfx::Point at, std::vector<gfx::Rect>& written) {
    const gfx::Size size = gfx::MeasureText(dc, text);
    const gfx::Rect box{at.x, at.y, at.x + size.cx, at.y + size.cy};
    if (OverlapsAny(box, written)) return;
    written.push_back(box);
    gfx::DrawTextAt(dc, at.x, at.y, text);
}

// Every k-th hour circle is drawn up to the top of band k.
double BandTop(int thinning, double spacing) {
    const double top = ToDegrees(std::acos(1.0 / (2.0 * thinning)));
    return std::floor(top / spacing + 1e-9) * spacing;
}

}  // namespace

double GridSpacingDegrees(const SkyViewState& state) {
    const double pixelsPerDegree = ToRadians(PixelScale(state));
    for (std::size_t i = 1; i < kSpacings.size(); ++i)
        if (kSpacings[i] * pixelsPerDegree < kSmallestGapPx) return kSpacings[i - 1];
    return kSpacings.back();
}

double RightAscensionSpacingHours(double declinationSpacingDegrees) {
    // The widest hour circles no more than half again as far apart (on the equator) as the circles of declination.
    constexpr double kWidestShare = 1.5;
    for (const double hours : kRightAscensionSpacings)
        if (hours * kDegreesPerHour <= declinationSpacingDegrees * kWidestShare + 1e-9) return hours;
    return kRightAscensionSpacings.back();
}

void DrawGrid(SkyView& view, const Settings& settings, gfx::Handle dc) {
    SkyViewState& state = view.state;
    const double spacing = GridSpacingDegrees(state);
    const double hourSpacing = RightAscensionSpacingHours(spacing) * kDegreesPerHour;  // degrees
    const double chord = spacing / kChordsPerSpacing;
    const VisibleSky sky = VisibleSkyOf(view, std::max(spacing, hourSpacing));
    const bool hideBelow = HidesBelowHorizon(settings);
    gfx::Select(dc, view.palette.linePen);
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    gfx::SetTextColour(dc, view.palette.colours.label);
    std::vector<gfx::Rect> labels;  // where degrees and hours are written already
    const ViewFrame frame = ViewFrameOf(state, PixelScale(state));

    // Circles of declination, the equator among them. Small circles near the poles take
    // longer steps of right ascension, so their chords stay short on the sky.
    for (long k = FirstMultiple(sky.declination.low, spacing); k * spacing <= sky.declination.high; ++k) {
        const double declination = k * spacing;
        if (std::abs(declination) >= 90.0) continue;
        const double step = chord * std::max(1.0, std::floor(kPolarChordShare / std::cos(ToRadians(declination))));
        GridLine line(view, dc, frame, hideBelow, true);
        const double sinDeclination = std::sin(ToRadians(declination)), cosDeclination = std::cos(ToRadians(declination));
        const long first = FirstMultiple(sky.rightAscension.low, step);
        AngleSteps rightAscension(ToRadians(first * step), ToRadians(step));
        for (long j = first; j * step < sky.rightAscension.high; ++j, rightAscension.Advance())
            line.To(declination, j * step,
                    {rightAscension.Sin(), rightAscension.Cos(), sinDeclination, cosDeclination});
        line.To(declination, sky.rightAscension.high,
                FixedPlaceTrigOf(sky.rightAscension.high / kDegreesPerHour, declination));
        if (line.Crossing()) {
            const std::string text = DegreesText(declination);
            const gfx::Size size = gfx::MeasureText(dc, text);
            // Just above its circle: a line through the digits turns an 8 into a 3.
            const int top = line.Crossing()->y - size.cy;
            if (top >= kLabelTop) DrawLabel(dc, text, {kLabelMargin, top}, labels);
        }
    }

    // Hour circles, thinned towards the poles, each ending at a circle of declination.
    const long circles = std::lround(360.0 / hourSpacing);
    for (long k = FirstMultiple(sky.rightAscension.low, hourSpacing); k * hourSpacing < sky.rightAscension.high; ++k) {
        const long index = ((k % circles) + circles) % circles;
        double top = 0.0;
        for (const int thinning : kHourCircleThinning)
            if (index % thinning == 0) top = BandTop(thinning, spacing);
        if (top <= 0.0) continue;
        const double rightAscension = k * hourSpacing;
        GridLine line(view, dc, frame, hideBelow, false);
        const double sinRightAscension = std::sin(ToRadians(rightAscension));
        const double cosRightAscension = std::cos(ToRadians(rightAscension));
        const long bottom = FirstMultiple(std::max(sky.declination.low, -top), chord);
        AngleSteps declination(ToRadians(bottom * chord), ToRadians(chord));
        for (long j = bottom; j * chord <= std::min(sky.declination.high, top) + 1e-9; ++j, declination.Advance())
            line.To(j * chord, rightAscension,
                    {sinRightAscension, cosRightAscension, declination.Sin(), declination.Cos()});
        if (line.Crossing()) {
            const std::string text = HoursText(index * hourSpacing / kDegreesPerHour);
            const gfx::Size size = gfx::MeasureText(dc, text);
            DrawLabel(dc, text, {line.Crossing()->x - size.cx / 2, state.screenHeight - size.cy - kLabelMargin}, labels);
        }
    }
}
