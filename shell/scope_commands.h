#pragma once
// The telescope's commands in the view: ids of the Tools menu's Telescope entries, and what
// the view does with the mount around every goto.
#include <string_view>

class CNoctarisProView;

inline constexpr int kCmdTelescopeCentre = 33001;  // centre the view on the mount
inline constexpr int kCmdTelescopeSync = 33002;    // the mount points at the centred object
inline constexpr int kCmdTelescopeAbort = 33003;   // stop a slew

inline constexpr std::string_view kTelescopeCaption = "Telescope";
inline constexpr std::string_view kBelowHorizonSlewMessage =
    "The object is below the horizon: the telescope is not slewed.";
inline constexpr std::string_view kSlewHereQuestion = "Slew the telescope here?";

// Hooks the view to the program's mount (pointing into the sky view, losses as messages).
void AttachScope(CNoctarisProView& view);
void DetachScope(CNoctarisProView& view);
// After a goto: slews the connected mount to what the view is centred on.
void SlewScopeToView(CNoctarisProView& view);
// After a hold at (px, py) with a mount connected: asks "Slew the telescope here?" and on
// Yes slews it to the sky under the held pixel.
void OfferSlewHere(CNoctarisProView& view, int px, int py);
// The three commands; false for any other id.
bool RunScopeCommand(CNoctarisProView& view, int id);
// Escape while the mount slews: stops it. True when it did.
bool AbortScopeSlew(CNoctarisProView& view);
