#pragma once
// Dialog templates: a dialog's caption, size and controls, all in dialog units of
// the Tahoma 8 dialog font (1 unit = 1.5 pixels across, 1.625 pixels down).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/types.h"
#include "platform/ui/window.h"

namespace ui {

// Dialog font base units: average character width 6 px and height 13 px, so that
// 4 horizontal and 8 vertical dialog units make one character cell.
inline constexpr int kDialogBaseUnitXPx = 6;
inline constexpr int kDialogBaseUnitYPx = 13;

struct DuRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

// Rounded like the platform's dialog mapping: each edge is converted on its own.
int DialogUnitsToPixelsX(int du);
int DialogUnitsToPixelsY(int du);
Rect DialogUnitsToPixels(const DuRect& r);

enum class ControlKind {
  Static,        // text; kStaticCentre
  Picture,       // bitmapId
  PushButton,    // kButtonDefault
  CheckBox,      // automatic; kButtonTextLeft
  RadioButton,   // automatic within its group (kStyleGroup starts a group)
  GroupBox,
  Edit,          // kEditNumber, kEditAllowMinus, kEditReadOnly, kEditMultiLine, kEditVScroll
  Spin,          // up-down arrows for the control before it in the template
  DropDownList,
  ListBox,
};

// Control style bits (above the common window bits).
inline constexpr uint32_t kStaticCentre = 1u << 16;
inline constexpr uint32_t kButtonDefault = 1u << 16;
inline constexpr uint32_t kButtonTextLeft = 1u << 17;
inline constexpr uint32_t kEditNumber = 1u << 16;      // digits only
inline constexpr uint32_t kEditAllowMinus = 1u << 17;  // with kEditNumber: a leading minus sign may be typed
inline constexpr uint32_t kEditReadOnly = 1u << 18;
inline constexpr uint32_t kEditMultiLine = 1u << 19;
inline constexpr uint32_t kEditVScroll = 1u << 20;
inline constexpr uint32_t kSpinThousands = 1u << 16;   // the buddy shows thousands separators

inline constexpr uint32_t kDefaultControlStyle = kStyleVisible | kStyleTabStop;

struct ControlTemplate {
  ControlKind kind = ControlKind::Static;
  int id = 0;
  std::string text;
  DuRect rect;
  uint32_t style = kDefaultControlStyle;
  int bitmapId = 0;  // Picture
};

// A control's template in one expression, for tables of controls.
inline ControlTemplate MakeControlTemplate(ControlKind kind, int id, std::string text, DuRect rect,
                                           uint32_t style = kDefaultControlStyle, int bitmapId = 0) {
  ControlTemplate control;
  control.kind = kind;
  control.id = id;
  control.text = std::move(text);
  control.rect = rect;
  control.style = style;
  control.bitmapId = bitmapId;
  return control;
}

struct DialogTemplate {
  int id = 0;
  std::string caption;
  int widthDu = 0;
  int heightDu = 0;
  std::vector<ControlTemplate> controls;
};

// Control id of static texts that the program never addresses.
inline constexpr int kStaticId = -1;

}  // namespace ui
