/*
 * Draws each user object that lies in front and on screen as a square with a circle inside it.
 * With the labels switch on, it adds a leader and the name, in a colour read back from the drawn
 * mark.
 */
#include "skyview/user_object_layer.h"

#include "engine/user_objects.h"
#include "platform/gfx/gfx.h"
#include "skyview/layer_support.h"
#include "skyview/sky_view.h"

namespace {
constexpr int kMarkHalfSize = 4;
}

void DrawUserObjects(SkyView& view, const Settings& settings, gfx::Handle dc) {
    SkyViewState& state = view.state;
    const UserObjects& objects = view.scene.catalogue.userObjects;
    const double scale = PixelScale(state);
    // Only both switches together hide user objects below the horizon.
    const bool hideBelow = IsOn(settings, DisplayFlag::hideBelowHorizon) && IsOn(settings, DisplayFlag::solidHorizon);
    for (int i = 0; i < objects.count; ++i) {
        const CataloguePosition& position = objects.positions[i];
        // Altitude is tested before projecting, so hidden objects cost no projection.
        if (hideBelow && position.altitude < 0.0f) continue;
        const ProjectedPoint point = Project(state, position.altitude, position.azimuth, scale);
        if (!IsInFront(point.depth) || !IsOnScreen(state, point)) continue;
        const gfx::Point pixel = ScreenPixel(state, point);
        gfx::Select(dc, view.palette.labelPen);
        gfx::Select(dc, view.palette.lineBrush);
        // An 8-pixel box; the ellipse in the same box draws the circle inside the square.
        const gfx::Rect box{pixel.x - kMarkHalfSize, pixel.y - kMarkHalfSize, pixel.x + kMarkHalfSize,
                            pixel.y + kMarkHalfSize};
        gfx::DrawRectangle(dc, box);
        gfx::DrawEllipse(dc, box);
        if (!IsOn(settings, DisplayFlag::showLabels)) continue;
        DrawNameLeader(dc, pixel);
        // The name takes the complement of the colour now at the mark's centre, so it contrasts
        // with the mark.
        gfx::SetTextColour(dc, Complement(gfx::GetPixel(dc, pixel.x, pixel.y)));
        gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
        DrawNameBeside(dc, pixel, UserObjectAt(objects, i).name);
    }
}
