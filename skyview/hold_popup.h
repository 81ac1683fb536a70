#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"
#include "platform/system/device_paths.h"

struct SkyView;
struct Settings;

// What the tap-and-hold search found (SkyViewState::hitKind).
enum HeldObjectKind : int {
    kHeldNothing = -1,
    kHeldBody = 0,     // index: BodyId
    kHeldMessier = 1,  // index: Messier catalogue entry (M1 is 0)
    kHeldStar = 2,     // index: star catalogue entry
};

struct HeldObject {
    int kind = kHeldNothing;
    int index = -1;
    gfx::Point pixel;  // where the object is drawn
};

// The popup's name for a Sun, Moon or planet: "The Sun", "Mercury" ... "The Moon".
std::string_view HeldBodyText(int body);

// The object nearest the held pixel, found with a threshold on the squared pixel distance
// that doubles from 16 up to 8192: in each pass the bodies the solar-system layer draws
// (with showPlanets), then the shown Messier objects (with showMessier), then the shown
// stars (with showStars), the first within the threshold winning.
HeldObject FindHeldObject(SkyView& view, const Settings& settings, int px, int py);

// The tap-and-hold popup at (px, py): the search, the extension library's picture drawn
// into the frame when it offers one, the frame shown again, then the object's text ("?"
// when nothing was found) in red at the top of the window and, for a found object, a
// square around it. Remembers what was found and where. Returns the text shown; the
// window keeps the found object marked for a moment before going on.
struct HoldPopup {
    std::string text;
    bool found = false;
};
HoldPopup ShowHoldPopup(SkyView& view, Settings& settings, gfx::Handle windowDc, const platform::MachineRoot& device,
                        int px, int py);

// The popup's look for any object: the frame shown again, `text` in red at the top of
// the window and, when given, a square around `pixel` (remembered as the mark).
void ShowObjectMark(SkyView& view, Settings& settings, gfx::Handle windowDc, std::string_view text,
                    std::optional<gfx::Point> pixel);
