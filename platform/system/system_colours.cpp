/*
 * Keeps the seven shell colours in arrays indexed by each element's position in
 * kSystemColourElements. An element index from a program is turned into that slot by a linear
 * search before each read or write. The saved set is copied or put back whole.
 */
#include "platform/system/system_colours.h"

#include <algorithm>

namespace platform {
namespace {

// Must follow the order of kSystemColourElements, since a slot found there indexes this array.
constexpr std::array<ColourRef, kSystemColourCount> kShellColours = {
    ColourRefFromRgb(0, 0, 132),      // taskbar background
    ColourRefFromRgb(255, 255, 255),  // taskbar text
    ColourRefFromRgb(214, 211, 206),  // menu bar background
    ColourRefFromRgb(0, 0, 0),        // menu text
    ColourRefFromRgb(0, 0, 128),      // highlight
    ColourRefFromRgb(255, 255, 255),  // highlight text
    ColourRefFromRgb(255, 255, 255),  // window background
};

// The whole value is compared, flag bit included. An entry number without bit 30, such as 16,
// gives nullopt, as does a flagged number between the listed ones, such as flag|80.
std::optional<std::size_t> SlotOf(std::uint32_t element) {
  auto it = std::find(kSystemColourElements.begin(), kSystemColourElements.end(), SystemColourElement{element});
  if (it == kSystemColourElements.end()) return std::nullopt;
  return static_cast<std::size_t>(it - kSystemColourElements.begin());
}

}  // namespace

SystemColours DefaultSystemColours() { return SystemColours{kShellColours, kShellColours}; }

std::optional<ColourRef> GetSystemColour(const SystemColours& colours, std::uint32_t element) {
  const std::optional<std::size_t> slot = SlotOf(element);
  if (!slot) return std::nullopt;
  return colours.current[*slot];
}

bool SetSystemColour(SystemColours& colours, std::uint32_t element, ColourRef colour) {
  const std::optional<std::size_t> slot = SlotOf(element);
  if (!slot) return false;
  colours.current[*slot] = colour;
  return true;
}

void SaveSystemColours(SystemColours& colours) { colours.saved = colours.current; }
void RestoreSystemColours(SystemColours& colours) { colours.current = colours.saved; }

}  // namespace platform
