/*
 * Draws Messier objects as symbols chosen by their class, optionally with their "M" numbers.
 * LayOutMessierObjects first decides placement in catalogue order: MessierPixel decides visibility
 * and OverlapsAny checks each number against the numbers already placed. DrawMessierObjects then
 * selects the label pen and a null brush once and draws each mark. Open clusters are set as single
 * pixels in the label colour instead of being drawn with the pen.
 */
#include "skyview/messier_layer.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/messier_catalogue.h"
#include "platform/gfx/gfx.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"

namespace {

constexpr int kSymbolRadius = 4;     // pixels
constexpr int kNumberGap = 3;        // between the symbol and its number
// One eighth of a turn, the step between the open cluster's eight dots.
constexpr double kEighthTurn = 3.14159265358979 / 4.0;

void Line(gfx::Handle dc, int x1, int y1, int x2, int y2) {
    gfx::MoveTo(dc, x1, y1);
    gfx::LineTo(dc, x2, y2);
}

// A box of half-size (rx, ry) about (x, y), right and bottom edges inclusive.
gfx::Rect BoxAbout(int x, int y, int rx, int ry) { return {x - rx, y - ry, x + rx + 1, y + ry + 1}; }

void DrawSymbol(gfx::Handle dc, MessierSymbol symbol, gfx::Point at, gfx::Colour colour) {
    const int x = at.x, y = at.y, r = kSymbolRadius;
    switch (symbol) {
        case MessierSymbol::galaxy:
            // An oval reaching 5 pixels to each side and 2 up and down, since r / 2 with integer
            // division is 2.
            gfx::DrawEllipse(dc, BoxAbout(x, y, r + 1, r / 2));
            break;
        case MessierSymbol::globularCluster:
            gfx::DrawEllipse(dc, BoxAbout(x, y, r, r));
            // The far ends carry the same +1 as BoxAbout's right and bottom edges.
            Line(dc, x - r, y, x + r + 1, y);
            Line(dc, x, y - r, x, y + r + 1);
            break;
        case MessierSymbol::openCluster:
            // Eight dots at 45-degree steps on a circle of radius 4. lround puts the diagonal dots
            // at offsets of ±3, since 4 × 0.707 is about 2.83.
            for (int k = 0; k < 8; ++k)
                gfx::SetPixel(dc, x + static_cast<int>(std::lround(r * std::cos(k * kEighthTurn))),
                              y + static_cast<int>(std::lround(r * std::sin(k * kEighthTurn))), colour);
            break;
        case MessierSymbol::nebula:
            gfx::DrawRectangle(dc, BoxAbout(x, y, r, r));
            break;
        case MessierSymbol::planetaryNebula:
            // A circle of half-size 2 with four rays running from 4 pixels out in to 2, leaving a
            // gap between each ray and the circle.
            gfx::DrawEllipse(dc, BoxAbout(x, y, r / 2, r / 2));
            Line(dc, x - r, y, x - r / 2, y);
            Line(dc, x + r / 2 + 1, y, x + r + 1, y);
            Line(dc, x, y - r, x, y - r / 2);
            Line(dc, x, y + r / 2 + 1, x, y + r + 1);
            break;
        case MessierSymbol::other:
            // Two diagonals: from (x - 3, y - 3) to (x + 4, y + 4), and from (x - 3, y + 3) to (x
            // + 4, y - 4).
            Line(dc, x - r + 1, y - r + 1, x + r, y + r);
            Line(dc, x - r + 1, y + r - 1, x + r, y - r);
            break;
    }
}

// The index is zero-based, so 0 gives "M1" and 109 gives "M110".
std::string MessierNumber(int index) { return "M" + std::to_string(index + 1); }

}  // namespace

// Any class not listed here, including an unknown value, gets the diagonal cross.
MessierSymbol MessierSymbolOf(int objectClass) {
    switch (objectClass) {
        case kMessierGalaxy: return MessierSymbol::galaxy;
        case kMessierGlobularCluster: return MessierSymbol::globularCluster;
        case kMessierOpenCluster: return MessierSymbol::openCluster;
        case kMessierDiffuseNebula:
        case kMessierSupernovaRemnant: return MessierSymbol::nebula;
        case kMessierPlanetaryNebula: return MessierSymbol::planetaryNebula;
        default: return MessierSymbol::other;
    }
}

std::optional<gfx::Point> MessierPixel(SkyView& view, const Settings& settings, int index) {
    // An out-of-range index gives no pixel rather than reading past the table.
    if (index < 0 || index >= kMessierCount) return std::nullopt;
    const CataloguePosition& position = view.scene.messier[index];
    // Either horizon switch hides an object below zero altitude here.
    if (HidesBelowHorizon(settings) && position.altitude < 0.0f) return std::nullopt;
    const ProjectedPoint point = Project(view.state, position.altitude, position.azimuth, PixelScale(view.state));
    if (!IsInFront(point.depth) || !IsOnScreen(view.state, point)) return std::nullopt;
    return ScreenPixel(view.state, point);
}

std::vector<MessierMark> LayOutMessierObjects(SkyView& view, const Settings& settings, gfx::Handle dc) {
    const bool numbered = IsOn(settings, DisplayFlag::showLabels);
    std::vector<MessierMark> marks;
    std::vector<gfx::Rect> numberBoxes;
    for (int i = 0; i < kMessierCount; ++i) {
        const std::optional<gfx::Point> pixel = MessierPixel(view, settings, i);
        if (!pixel) continue;
        MessierMark mark{i, *pixel, std::nullopt};
        if (numbered) {
            const gfx::Size size = gfx::MeasureText(dc, MessierNumber(i));
            // The number starts 7 pixels right of the centre (radius 4 plus gap 3) and is centred
            // vertically. For text 12 pixels high at (100, 50), the box runs from (107, 44) to
            // (107 + width, 56).
            const int left = pixel->x + kSymbolRadius + kNumberGap, top = pixel->y - size.cy / 2;
            const gfx::Rect box{left, top, left + size.cx, top + size.cy};
            // Each box is checked only against the numbers already placed, so the lower number
            // wins. An object whose number is dropped still keeps its symbol.
            if (!OverlapsAny(box, numberBoxes)) {
                mark.numberBox = box;
                numberBoxes.push_back(box);
            }
        }
        marks.push_back(mark);
    }
    return marks;
}

void DrawMessierObjects(SkyView& view, const Settings& settings, gfx::Handle dc) {
    const gfx::Colour colour = view.palette.colours.label;
    gfx::Select(dc, view.palette.labelPen);
    gfx::Select(dc, gfx::StockObject(gfx::Stock::NullBrush));
    gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
    gfx::SetTextColour(dc, colour);
    // The layout is recomputed on every draw, using the font currently selected in dc.
    for (const MessierMark& mark : LayOutMessierObjects(view, settings, dc)) {
        DrawSymbol(dc, MessierSymbolOf(kMessierObjects[mark.index].objectClass), mark.pixel, colour);
        if (mark.numberBox) gfx::DrawTextAt(dc, mark.numberBox->left, mark.numberBox->top, MessierNumber(mark.index));
    }
}
