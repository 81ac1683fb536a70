/*
 * Finds the sky object nearest a held screen point and shows its popup. FindHeldObject widens a
 * squared-distance threshold pass by pass, trying bodies, then Messier objects, then stars at each
 * threshold, so a farther planet can win over a nearer star only when both fall within the same
 * pass. ShowHoldPopup stores the result in the view state's hitKind and hitIndex and asks
 * DescribeHeldObject for the text, which may also draw the extension library's picture into the
 * offscreen frame. ShowObjectMark then presents that frame and writes the text and the mark over
 * it in the window. The mark position is stored in markX and markY whether or not anything was
 * found.
 */
#include "skyview/hold_popup.h"

#include <array>
#include <cmath>

#include "engine/messier_catalogue.h"
#include "engine/sky_objects.h"
#include "engine/star_catalogue.h"
#include "engine/star_info.h"
#include "extlib/nx.h"
#include "platform/gfx/gfx.h"
#include "platform/ui/utf8.h"
#include "skyview/bodies_layer.h"
#include "skyview/layer_support.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"
#include "skyview/star_field.h"

namespace {

// The thresholds are compared with squared distances, so 16 means under 4 pixels away.
// FindHeldObject doubles the threshold each pass (16, 32, ... 8192), giving ten passes in all.
constexpr int kFirstThreshold = 16;   // squared pixels: about 4 pixels
constexpr int kLastThreshold = 8192;  // about 90 pixels
// With smartStar every star is a candidate; the search gives up after this many on screen.
constexpr int kSmartStarCandidates = 201;
// Indexed by body number. HeldBodyText returns "?" for a body outside 0 to kBodyCount - 1 instead
// of reading past the array.
constexpr std::array<std::string_view, kBodyCount> kBodyTexts = {
    "The Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "The Moon"};
constexpr gfx::Rect kPopupTextBox{4, 52, 240, 104};
constexpr gfx::Colour kPopupTextColour = gfx::Rgb(255, 0, 0);
constexpr int kMarkHalfSize = 5;  // the square around a found object is 10 by 10

// Squared, so callers compare against squared thresholds and need no square root.
int SquaredDistance(gfx::Point a, int px, int py) {
    const int dx = a.x - px, dy = a.y - py;
    return dx * dx + dy * dy;
}

// Returns the first body within the threshold in body order, not the nearest one. A body with no
// pixel from DrawnBodyPixel is skipped, and `found` is left untouched on a miss.
bool FindBody(SkyView& view, const Settings& settings, int px, int py, int threshold, HeldObject& found) {
    for (int body = 0; body < kBodyCount; ++body) {
        const std::optional<gfx::Point> pixel = DrawnBodyPixel(view, settings, body);
        if (pixel && SquaredDistance(*pixel, px, py) < threshold) {
            found = {kHeldBody, body, *pixel};
            return true;
        }
    }
    return false;
}

bool FindMessier(SkyView& view, const Settings& settings, int px, int py, int threshold, HeldObject& found) {
    SkyViewState& state = view.state;
    const double scale = PixelScale(state);
    // Here a Messier object below the horizon is skipped only when both hideBelowHorizon and
    // solidHorizon are on; stars use HidesBelowHorizon, which needs just one of them.
    const bool hideBelow = IsOn(settings, DisplayFlag::hideBelowHorizon) && IsOn(settings, DisplayFlag::solidHorizon);
    for (int i = 0; i < kMessierCount; ++i) {
        const CataloguePosition& position = view.scene.messier[i];
        if (hideBelow && position.altitude < 0.0f) continue;
        const ProjectedPoint point = Project(state, position.altitude, position.azimuth, scale);
        // These are the same visibility tests the layers use, so an object behind the viewer or
        // off the screen cannot be held.
        if (!IsInFront(point.depth) || !IsOnScreen(state, point)) continue;
        const gfx::Point pixel = ScreenPixel(state, point);
        if (SquaredDistance(pixel, px, py) < threshold) {
            found = {kHeldMessier, i, pixel};
            return true;
        }
    }
    return false;
}

// Stars are tried in catalogue order, and only up to StarsToDraw(settings), so only the stars the
// star layer draws are candidates.
bool FindStar(SkyView& view, const Settings& settings, int px, int py, int threshold, HeldObject& found) {
    const StarCatalogue& catalogue = view.scene.catalogue;
    // With no star table loaded, no star can be found.
    if (!catalogue.stars) return false;
    SkyViewState& state = view.state;
    const double scale = PixelScale(state);
    const bool hideBelow = HidesBelowHorizon(settings);
    const bool smart = IsOn(settings, DisplayFlag::smartStar);
    const int count = StarsToDraw(settings);
    int onScreen = 0;
    for (int i = 0; i < count; ++i) {
        const StarRecord& star = catalogue.stars[i];
        if (hideBelow && star.up < 0.0f) continue;
        const Horizontal place = StarPlace(catalogue, i);
        const ProjectedPoint point = Project(state, place.altitude, place.azimuth, scale);
        if (!IsInFront(point.depth) || !IsOnScreen(state, point)) continue;
        // The distance is measured from the unrounded screen position, while the stored pixel is
        // the truncated one from ScreenPixel.
        const ScreenPoint screen = ToScreen(state, point.x, point.y);
        const double dx = screen.x - px, dy = screen.y - py;
        // The squared distance is truncated toward zero before the comparison, so 15.9 counts as
        // 15 and falls inside a threshold of 16.
        if (static_cast<long long>(dx * dx + dy * dy) < threshold) {
            found = {kHeldStar, i, ScreenPixel(state, point)};
            return true;
        }
        // onScreen counts only stars that passed the visibility tests and missed. With smartStar,
        // the search returns false once 201 of them have missed.
        if (smart && ++onScreen >= kSmartStarCandidates) return false;
    }
    return false;
}

// The label buffer the extension library may rewrite: 16-bit characters, zero-terminated.
using LabelBuffer = std::array<char16_t, kNxLabelCapacity>;

// Copies byte by byte, widening each byte as unsigned so values above 127 stay positive. Text
// longer than the capacity minus one is cut short so the terminator always fits, and empty text
// gives a lone terminator.
LabelBuffer ToLabelBuffer(std::string_view text) {
    LabelBuffer buffer{};
    std::size_t i = 0;
    for (; i < text.size() && i + 1 < buffer.size(); ++i) buffer[i] = static_cast<unsigned char>(text[i]);
    buffer[i] = 0;
    return buffer;
}

// The buffer's text up to its terminator (or its end, should a library leave none).
std::string FromLabelBuffer(const LabelBuffer& buffer) {
    std::string text;
    for (std::size_t i = 0; i < buffer.size() && buffer[i] != 0; ++i) {
        const char32_t unit = buffer[i];
        const bool highSurrogate = unit >= 0xD800 && unit < 0xDC00;
        // A high surrogate followed by a low one forms a single code point. For example, D83D then
        // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and both units are consumed.
        if (highSurrogate && i + 1 < buffer.size() && buffer[i + 1] >= 0xDC00 && buffer[i + 1] < 0xE000) {
            ui::AppendUtf8(text, static_cast<int>(0x10000 + ((unit - 0xD800) << 10) + (buffer[i + 1] - 0xDC00)));
            ++i;
        } else {
            ui::AppendUtf8(text, static_cast<int>(unit));  // a lone surrogate becomes U+FFFD
        }
    }
    return text;
}

// The object's text, with the extension library's picture drawn into the frame.
std::string DescribeHeldObject(SkyView& view, Settings& settings, gfx::Handle windowDc,
                               const platform::MachineRoot& device, const HeldObject& object) {
    // The library draws into the offscreen frame, so its picture reaches the window only when that
    // frame is presented, which ShowObjectMark does after this returns.
    const gfx::Handle frame = view.surfaces.offscreenDc;
    const int width = view.state.screenWidth, height = view.state.screenHeight;
    const bool pictures = IsOn(settings, DisplayFlag::showPictures);
    switch (object.kind) {
        case kHeldBody:
            if (NxSolarAvailable()) NxDrawSolar(frame, width, height, object.index, pictures);
            return std::string(HeldBodyText(object.index));
        case kHeldMessier: {
            LabelBuffer label = ToLabelBuffer(MessierInfoText(object.index));
            // Messier numbers go to the library one-based (catalogue entry 0 is passed as 1). The
            // returned text is read back from the buffer whether or not the library ran and
            // rewrote it.
            if (NxMessierAvailable()) NxDrawMessier(frame, width, height, object.index + 1, pictures, label.data());
            return FromLabelBuffer(label);
        }
        case kHeldStar: {
            // For stars the frame is presented here, before the library draws, and again later by
            // ShowObjectMark.
            PresentWithoutRendering(view, settings, windowDc);
            // A star with an IAU proper name is named before its catalogue line (the
            // names belong to the shipped catalogue's stars).
            std::string text = StarInfoText(device, object.index);
            const std::string_view properName =
                view.scene.catalogue.shipped ? StarProperName(object.index) : std::string_view();
            if (!properName.empty()) text = std::string(properName) + "\n" + text;
            if (NxStellarAvailable()) NxDrawStellar(frame, width, height, object.index, pictures);
            return text;
        }
        default:
            // kHeldNothing lands here, which gives the "?" the popup shows when nothing was found.
            return "?";
    }
}

}  // namespace

std::string_view HeldBodyText(int body) {
    return body >= 0 && body < kBodyCount ? kBodyTexts[static_cast<std::size_t>(body)] : std::string_view("?");
}

// `found` keeps kind kHeldNothing and index -1 when all ten passes miss, or when showPlanets,
// showMessier and showStars are all off.
HeldObject FindHeldObject(SkyView& view, const Settings& settings, int px, int py) {
    HeldObject found;
    for (int threshold = kFirstThreshold; threshold <= kLastThreshold; threshold *= 2) {
        if (IsOn(settings, DisplayFlag::showPlanets) && FindBody(view, settings, px, py, threshold, found)) break;
        if (IsOn(settings, DisplayFlag::showMessier) && FindMessier(view, settings, px, py, threshold, found)) break;
        if (IsOn(settings, DisplayFlag::showStars) && FindStar(view, settings, px, py, threshold, found)) break;
    }
    return found;
}

HoldPopup ShowHoldPopup(SkyView& view, Settings& settings, gfx::Handle windowDc, const platform::MachineRoot& device,
                        int px, int py) {
    SkyViewState& state = view.state;
    const HeldObject object = FindHeldObject(view, settings, px, py);
    // Recorded even on a miss, leaving hitKind as kHeldNothing and hitIndex as -1.
    state.hitKind = object.kind;
    state.hitIndex = object.index;
    HoldPopup popup{DescribeHeldObject(view, settings, windowDc, device, object), object.kind != kHeldNothing};

    ShowObjectMark(view, settings, windowDc, popup.text,
                   popup.found ? std::optional<gfx::Point>(object.pixel) : std::nullopt);
    // On a miss the mark becomes the held point itself. On a hit, ShowObjectMark has already
    // stored the object's pixel.
    if (!popup.found) {
        state.markX = px;
        state.markY = py;
    }
    return popup;
}

void ShowObjectMark(SkyView& view, Settings& settings, gfx::Handle windowDc, std::string_view text,
                    std::optional<gfx::Point> pixel) {
    SkyViewState& state = view.state;
    // Presenting first puts the frame, with any picture drawn into it, on the window, so the text
    // and square drawn next sit on top of it.
    PresentWithoutRendering(view, settings, windowDc);
    gfx::Select(windowDc, view.surfaces.smallFont);
    gfx::SetTextColour(windowDc, kPopupTextColour);
    gfx::SetBackgroundColour(windowDc, view.backgrounds.popup);
    gfx::SetBackgroundMode(windowDc, gfx::BackgroundMode::Opaque);
    gfx::Rect box = kPopupTextBox;
    gfx::DrawTextInRect(windowDc, text, box, gfx::kTextLeft | gfx::kTextExpandTabs | gfx::kTextNoPrefix);
    // Without a pixel only the text is drawn, and markX and markY keep their earlier values.
    if (!pixel) return;
    state.markX = pixel->x;
    state.markY = pixel->y;
    gfx::Select(windowDc, view.palette.starPen);
    // The null brush leaves the square's inside unpainted, so the object stays visible through it.
    gfx::Select(windowDc, gfx::StockObject(gfx::Stock::NullBrush));
    // For example, an object at (100, 60) gets the square (95, 55, 105, 65).
    gfx::DrawRectangle(windowDc, {state.markX - kMarkHalfSize, state.markY - kMarkHalfSize, state.markX + kMarkHalfSize,
                                  state.markY + kMarkHalfSize});
}
