#pragma once
// The handheld's system colours that programs may change: the seven entries the shell paints
// its own elements with (taskbar, menu bar, selection, window background). A program reads
// them, may tint them (red for night vision) and restores them as they were.
//
// Entries are addressed by their element index, the system-colour index flag (bit 30) with the
// entry number, handed over unchanged by programs.

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// A colour as 0x00BBGGRR.
using ColourRef = std::uint32_t;
constexpr ColourRef ColourRefFromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red | (green << 8) | (static_cast<ColourRef>(blue) << 16);
}

constexpr std::uint32_t kSystemColourIndexFlag = 1u << 30;

enum class SystemColourElement : std::uint32_t {
  TaskbarBackground = kSystemColourIndexFlag | 0,
  TaskbarText = kSystemColourIndexFlag | 16,
  MenuBarBackground = kSystemColourIndexFlag | 32,
  MenuText = kSystemColourIndexFlag | 48,
  Highlight = kSystemColourIndexFlag | 64,
  HighlightText = kSystemColourIndexFlag | 96,
  WindowBackground = kSystemColourIndexFlag | 128,
};

constexpr std::size_t kSystemColourCount = 7;
constexpr std::array<SystemColourElement, kSystemColourCount> kSystemColourElements = {
    SystemColourElement::TaskbarBackground, SystemColourElement::TaskbarText, SystemColourElement::MenuBarBackground,
    SystemColourElement::MenuText,          SystemColourElement::Highlight,   SystemColourElement::HighlightText,
    SystemColourElement::WindowBackground};

struct SystemColours {
  std::array<ColourRef, kSystemColourCount> current;  // in the order of kSystemColourElements
  std::array<ColourRef, kSystemColourCount> saved;
};

// The shell's own look: blue taskbar with white text, light grey menu bar, dark blue selection,
// white windows; the saved set equals it.
SystemColours DefaultSystemColours();

// The entry's colour; nullopt for an element index that is not one of the seven.
std::optional<ColourRef> GetSystemColour(const SystemColours& colours, std::uint32_t element);
// Changes one entry; false (and nothing changed) for an unknown element index.
bool SetSystemColour(SystemColours& colours, std::uint32_t element, ColourRef colour);

// Remembers the current colours as the saved set, or puts the saved set back.
void SaveSystemColours(SystemColours& colours);
void RestoreSystemColours(SystemColours& colours);

}  // namespace platform
