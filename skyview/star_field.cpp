/*
 * Draws the star field into the frame's dc. DrawStarField takes the stars of the cells near the
 * screen, or the first StarsToDraw stars when there are no cells, and skips those below the
 * horizon when they are hidden. It places each star through the cheap view frame, with Project as
 * the fallback, and draws a disc sized by its brightness class. In colour mode a per-frame
 * StarColourObjects keeps one pen and brush per class and colour, and writes small discs straight
 * into the surface pixels from run lists rasterised once per disc size.
 */
#include "skyview/star_field.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/star_catalogue.h"
#include "platform/gfx/gfx.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"
#include "skyview/view_frame.h"

namespace {

// Lead and trail pixels of the disc box for each brightness class: class 0 spans x−4 to x+4, and
// class 7 spans x−1 to x.
constexpr std::array<StarDiscExtent, 8> kDiscExtents = {{
    {4, 4}, {4, 3}, {3, 4}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0},
}};

// Chart discs grow in proportion to the magnification label, never shrink.
constexpr double kChartLabelPerFactor = 40.0;

// The label means most at the narrowest field (100 at a field scale of 0.01). Fields wider
// than the whole sky give larger numbers (up to the printable limit near a field scale of 1),
// which mean no magnification at all; the factor stops at the narrowest field's.
double ChartFactor(double magnificationLabel) {
    static const double largest = MagnificationLabel(kMinimumFieldScale) / kChartLabelPerFactor;
    // Example: a label of 80 gives factor 2, and labels under 40 give 1. The upper limit is
    // computed once, at first use.
    return std::clamp(magnificationLabel / kChartLabelPerFactor, 1.0, largest);
}

// The pixel of a star, or nothing when it is not drawn, exactly as through Project:
// taken from the direction wherever no decision (behind or in front, on or off the
// screen, which pixel) lies within the two projections' disagreement of its edge,
// else from Project itself.
std::optional<gfx::Point> StarPixel(SkyViewState& state, const ViewFrame& frame, const StarCatalogue& catalogue,
                                    int index, double scale) {
    const StarRecord& star = catalogue.stars[index];
    const ProjectedPoint near = frame.Project({star.north, star.east, star.up});
    // Slack is how far the two projections may disagree, in pixels; within slack of an edge or of
    // a whole pixel coordinate, the cheap result could give a different answer.
    const double slack = FrameAgreementPx(scale);
    if (near.depth < -kFrameDepthAgreement || std::abs(near.x) > state.halfWidth + slack ||
        std::abs(near.y) > state.halfHeight + slack)
        return std::nullopt;
    const ScreenPoint screen = ToScreen(state, near.x, near.y);
    const bool decided = near.depth > kFrameDepthAgreement && std::abs(near.x) < state.halfWidth - slack &&
                         std::abs(near.y) < state.halfHeight - slack && DistanceToWhole(screen.x) > slack &&
                         DistanceToWhole(screen.y) > slack;
    // Truncation is used only when both coordinates lie more than slack from a whole number, so
    // the error cannot cross a pixel boundary.
    if (decided) return gfx::Point{static_cast<int>(screen.x), static_cast<int>(screen.y)};
    const Horizontal place = StarPlace(catalogue, index);
    const ProjectedPoint point = Project(state, place.altitude, place.azimuth, scale);
    if (!IsInFront(point.depth) || !IsOnScreen(state, point)) return std::nullopt;
    return ScreenPixel(state, point);
}

}  // namespace

StarColourObjects::~StarColourObjects() {
    for (const Entry& entry : entries_) {
        // A null pen marks an entry that was never created, whose brush is also unset.
        if (entry.pen == gfx::kNoHandle) continue;
        gfx::DeleteObject(entry.pen);
        gfx::DeleteObject(entry.brush);
    }
}

StarColourObjects::Entry& StarColourObjects::EntryFor(int starClass, int colourIndex) {
    // The caller keeps starClass and colourIndex in range; the pen and brush are made on first use
    // and kept until destruction.
    Entry& entry = entries_[starClass * kStarColourColumns + colourIndex];
    if (entry.pen == gfx::kNoHandle) {
        const gfx::Colour colour = StarColour(table_, starClass, colourIndex);
        entry.brush = gfx::CreateBrush(colour);
        entry.pen = gfx::CreatePen(1, colour);
    }
    return entry;
}

void StarColourObjects::PaintDisc(gfx::Handle dc, const gfx::Rect& box, const Entry& entry) {
    // With pen and brush of one colour, a disc this small covers its whole box.
    if (box.right - box.left == box.bottom - box.top && box.right - box.left <= kLargestSquareDisc) {
        gfx::FillRect(dc, box, entry.brush);
        return;
    }
    // Boxes that are not small squares are drawn as ellipses, leaving the entry's pen and brush
    // selected in dc.
    gfx::Select(dc, entry.brush);
    gfx::Select(dc, entry.pen);
    gfx::DrawEllipse(dc, box);
}

const std::vector<StarColourObjects::Run>& StarColourObjects::RunsOfDisc(int width, int height) {
    // Shapes are cached by width and height; a reference returned here stays valid only until the
    // next new shape is added.
    for (const DiscShape& shape : shapes_)
        if (shape.width == width && shape.height == height) return shape.runs;
    // Drawn in white on black through the ordinary path; pen and brush share a colour,
    // so which of them paints a pixel does not matter.
    DiscShape shape{width, height, {}};
    const gfx::Handle bitmap = gfx::CreateBitmap(width, height, gfx::kBlack);
    const gfx::Handle dc = gfx::CreateMemoryDc();
    gfx::Select(dc, bitmap);
    const Entry white{gfx::CreatePen(1, gfx::kWhite), gfx::CreateBrush(gfx::kWhite)};
    PaintDisc(dc, {0, 0, width, height}, white);
    // Without a readable surface the shape is cached with no runs, so the direct path draws
    // nothing for that size.
    if (const gfx::Surface* drawn = gfx::DcSurface(dc)) {
        for (int y = 0; y < height; ++y) {
            const gfx::Colour* row = drawn->pixels.data() + static_cast<size_t>(y) * width;
            for (int x = 0; x < width;) {
                if (row[x] != gfx::kWhite) {
                    ++x;
                    continue;
                }
                // Each run covers the half-open span x0 to x1 of consecutive white pixels in row
                // dy.
                Run run{y, x, x};
                while (x < width && row[x] == gfx::kWhite) ++x;
                run.x1 = x;
                shape.runs.push_back(run);
            }
        }
    }
    gfx::DeleteObject(white.pen);
    gfx::DeleteObject(white.brush);
    gfx::DeleteDc(dc);
    gfx::DeleteObject(bitmap);
    shapes_.push_back(std::move(shape));
    return shapes_.back().runs;
}

gfx::Surface* StarColourObjects::DirectSurface(gfx::Handle dc) {
    // The result is cached per dc handle: later calls with the same handle return the first
    // answer.
    if (dc == directDc_) return directSurface_;
    directDc_ = dc;
    directSurface_ = gfx::DcSurface(dc);
    if (directSurface_ != nullptr) {
        const gfx::Rect whole = gfx::SurfaceBounds(*directSurface_);
        const gfx::Rect area = gfx::DeviceArea(dc, whole);
        const bool coincide = area.left == whole.left && area.top == whole.top && area.right == whole.right &&
                              area.bottom == whole.bottom;
        // A surface whose device area differs from its own bounds is not written directly, and
        // Draw falls back to drawing calls.
        if (!coincide) directSurface_ = nullptr;
    }
    return directSurface_;
}

bool StarColourObjects::Draw(gfx::Handle dc, const gfx::Rect& box, int starClass, int colourIndex) {
    // Returning false here makes DrawStar create a temporary pen and brush instead.
    if (starClass < 0 || starClass >= kClasses || colourIndex < 0 || colourIndex >= kStarColourColumns) return false;
    Entry& entry = EntryFor(starClass, colourIndex);
    gfx::Surface* surface = DirectSurface(dc);
    // The direct path needs a non-empty box wholly within the surface, so every run stays in
    // bounds.
    const bool inside = surface != nullptr && box.left >= 0 && box.top >= 0 && box.right <= surface->width &&
                        box.bottom <= surface->height && box.left < box.right && box.top < box.bottom;
    if (!inside) {
        PaintDisc(dc, box, entry);
        return true;
    }
    const gfx::Colour colour = StarColour(table_, starClass, colourIndex);
    gfx::Colour* corner = surface->pixels.data() + static_cast<size_t>(box.top) * surface->width + box.left;
    for (const Run& run : RunsOfDisc(box.right - box.left, box.bottom - box.top)) {
        gfx::Colour* row = corner + static_cast<size_t>(run.dy) * surface->width;
        // Pixels are written straight in the star's colour, bypassing the dc's selected pen and
        // brush.
        std::fill(row + run.x0, row + run.x1, colour);
    }
    return true;
}

StarStyle StarStyleFor(const SkyView& view, const Settings& settings) {
    return StarStyle{IsOn(settings, DisplayFlag::colourStars), IsOn(settings, DisplayFlag::starchart),
                     view.state.magnificationLabel, &view.surfaces.starColours};
}

StarDiscExtent StarDiscExtentOf(int starClass) {
    // Out-of-range classes get a value-initialised extent.
    if (starClass < 0 || starClass >= static_cast<int>(kDiscExtents.size())) return {};
    return kDiscExtents[starClass];
}

void DrawStar(gfx::Handle dc, const StarStyle& style, int x, int y, int starClass, int colourIndex) {
    const StarDiscExtent extent = StarDiscExtentOf(starClass);
    gfx::Rect box{x - extent.lead, y - extent.lead, x + extent.trail, y + extent.trail};
    if (style.starchart) {
        const double k = ChartFactor(style.magnificationLabel);
        // Starchart boxes scale lead and trail by the chart factor, truncated; factor 2 turns
        // class 0's box into x−8 to x+8.
        box = {static_cast<int>(x - extent.lead * k), static_cast<int>(y - extent.lead * k),
               static_cast<int>(x + extent.trail * k), static_cast<int>(y + extent.trail * k)};
    }
    if (!style.colourStars || style.colours == nullptr) {
        // Plain stars use whatever pen and brush the dc holds; DrawStarField selects the sky pen
        // and star brush for them.
        gfx::DrawEllipse(dc, box);
        return;
    }
    if (style.objects != nullptr && style.objects->Draw(dc, box, starClass, colourIndex)) return;
    const gfx::Colour colour = StarColour(*style.colours, starClass, colourIndex);
    const gfx::Handle brush = gfx::CreateBrush(colour);
    const gfx::Handle pen = gfx::CreatePen(1, colour);
    // The old pen and brush are restored before deletion, so the dc does not keep a deleted
    // object.
    const gfx::Handle oldBrush = gfx::Select(dc, brush);
    const gfx::Handle oldPen = gfx::Select(dc, pen);
    gfx::DrawEllipse(dc, box);
    gfx::Select(dc, oldPen);
    gfx::Select(dc, oldBrush);
    gfx::DeleteObject(pen);
    gfx::DeleteObject(brush);
}

int StarsToDraw(const Settings& settings) {
    // Smart star visits the whole catalogue; otherwise the count follows the star-count level, one
    // above the settings index.
    if (IsOn(settings, DisplayFlag::smartStar)) return kStarCount;
    return StarCountForLevel(StarCountIndex(settings) + 1);
}

void DrawStarField(SkyView& view, const Settings& settings, gfx::Handle dc) {
    const StarCatalogue& catalogue = view.scene.catalogue;
    if (!catalogue.stars) return;
    SkyViewState& state = view.state;
    const double scale = PixelScale(state);
    const bool hideBelow = HidesBelowHorizon(settings);
    // The cached pens and brushes live only for this frame.
    StarColourObjects objects(view.surfaces.starColours);
    StarStyle style = StarStyleFor(view, settings);
    style.objects = &objects;
    gfx::Select(dc, view.palette.skyPen);
    gfx::Select(dc, view.palette.starBrush);

    // The stars' directions, kept with their positions, place them without the
    // trigonometry of a projection; only the stars of cells near the screen are visited.
    const ViewFrame frame = ViewFrameOf(state, scale);
    const int count = StarsToDraw(settings);
    std::vector<int> visited;
    if (RefreshStarCells(view.starCells, catalogue)) {
        visited = StarsNearScreen(view.starCells, catalogue.turn, state, frame, scale, count);
    } else {
        // Without cells, every star below count is visited in index order.
        visited.resize(count);
        std::iota(visited.begin(), visited.end(), 0);
    }
    for (const int i : visited) {
        const StarRecord& star = catalogue.stars[i];
        // The sign of the up component is the altitude's.
        if (hideBelow && star.up < 0.0f) continue;
        const std::optional<gfx::Point> pixel = StarPixel(state, frame, catalogue, i, scale);
        if (pixel) DrawStar(dc, style, pixel->x, pixel->y, BrightnessClass(i), star.colourClass);
    }
    // Reselected before objects is destroyed at return, so the dc does not hold a pen or brush
    // that its destructor deletes.
    gfx::Select(dc, view.palette.skyPen);
    gfx::Select(dc, view.palette.starBrush);
}
