#pragma once
#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"
#include "platform/gfx/surface.h"

namespace gfx {

// Device contexts: where drawing goes and with what.
// A new DC holds the black pen, the white brush, the default font, black text on an
// opaque white background, and its current position at (0, 0).

// A memory DC: draws into whatever bitmap is selected into it (none at first, so
// drawing does nothing until one is).
Handle CreateMemoryDc();

// A DC bound for good to one bitmap, as a screen or window is: selecting another
// bitmap into it is refused. Returns kNoHandle for a bad bitmap handle.
Handle CreateSurfaceDc(Handle bitmap);

bool DeleteDc(Handle dc);

// Selects a pen, brush, font or bitmap and returns the previously selected object of
// the same kind, or kNoHandle when the DC or the object is invalid (nothing changes).
Handle Select(Handle dc, Handle object);

// Currently selected object of a kind (kNoHandle if none or bad DC).
Handle SelectedObject(Handle dc, ObjectKind kind);

enum class BackgroundMode { Opaque, Transparent };

// Each setter returns the previous value; on a bad DC kInvalidColour / Opaque.
Colour SetTextColour(Handle dc, Colour c);
Colour SetBackgroundColour(Handle dc, Colour c);
BackgroundMode SetBackgroundMode(Handle dc, BackgroundMode mode);
Colour TextColour(Handle dc);
Colour BackgroundColour(Handle dc);
BackgroundMode GetBackgroundMode(Handle dc);

// Logical (0, 0) lands on device pixel origin; used for child windows on one screen.
Point SetOrigin(Handle dc, Point origin);
// Limits drawing to a rectangle in device pixels (on top of the surface bounds);
// an empty optional lifts the limit.
void SetClipRect(Handle dc, const Rect* deviceRect);

// The surface the DC draws into (the selected bitmap), or nullptr.
Surface* DcSurface(Handle dc);

// Where drawing into a logical rectangle lands on the DC's surface: the device pixels
// after the origin, the clip rectangle and the surface bounds (empty for a bad DC).
Rect DeviceArea(Handle dc, const Rect& logical);

// What a device reports about itself.
enum class DeviceCapability { BitsPerPixel, RasterCaps, Width, Height };
inline constexpr int kRasterCanBlockCopy = 0x0001;
inline constexpr int kRasterCanStretch = 0x0800;

// BitsPerPixel and RasterCaps come from the display settings below; Width and
// Height are the size of the DC's surface (0 without one). -1 for a bad DC.
int GetDeviceCapability(Handle dc, DeviceCapability cap);

// The emulated display reports 16 bits per pixel and stretch support; tests change
// these to play a low-colour or non-stretching device.
void SetDisplayBitsPerPixel(int bits);
void SetDisplayCanStretch(bool canStretch);

}  // namespace gfx
