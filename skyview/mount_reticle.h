#pragma once
#include <optional>
#include <string>

#include "engine/coordinates.h"
#include "field/mount_pointing.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"

struct SkyView;

// "Scope RA hh:mm:ss Dec +dd:mm" for the mount's pointing.
std::string ScopeLineText(const field::MountPointing& pointing);

// The screen pixel of an equatorial place of date, or nothing when it is behind the
// view or off the screen.
std::optional<gfx::Point> PlaceOfDatePixel(SkyView& view, double rightAscensionHours, double declinationDegrees);

// The place of date the mount is sent to for what the view is centred on: the centre as
// the sky view draws it, so that the mount and the picture agree on every object.
EquatorialHours AimPlaceOfDate(SkyView& view);

// The reticle at the mount's pointing and the scope line, while a mount is connected.
void DrawMountReticle(SkyView& view, gfx::Handle dc);
