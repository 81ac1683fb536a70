#include "standins/peghelp/help_button_images.h"

#include <array>

#include "platform/gfx/gfx.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/system_colours.h"

namespace help {

namespace {

constexpr int kCell = ui::kCommandBarImageSizePx;

// A left-pointing arrow: a triangle head and a shaft.
void DrawBackArrow(gfx::Handle dc, int left, gfx::Colour ink) {
  const std::array<gfx::Point, 3> head = {gfx::Point{left + 2, 8}, gfx::Point{left + 8, 2}, gfx::Point{left + 8, 14}};
  gfx::Handle pen = gfx::CreatePen(1, ink);
  gfx::Handle brush = gfx::CreateBrush(ink);
  gfx::Handle oldPen = gfx::Select(dc, pen);
  gfx::Handle oldBrush = gfx::Select(dc, brush);
  gfx::DrawPolygon(dc, head);
  gfx::Select(dc, oldPen);
  gfx::Select(dc, oldBrush);
  gfx::DeleteObject(pen);
  gfx::DeleteObject(brush);
  ui::FillBox(dc, gfx::Rect{left + 8, 6, left + 14, 11}, ink);
}

// A page of a book with lines of text: the table of contents. The page takes the
// colours of a window's text on its background, so that it stays readable in any
// set of system colours (in red mode too, where the bar's ink would match a white page).
void DrawContentsPage(gfx::Handle dc, int left, gfx::Colour ink) {
  ui::FillBox(dc, gfx::Rect{left + 3, 1, left + 13, 15}, ui::SystemColour(ui::SysColour::Window));
  ui::OutlineBox(dc, gfx::Rect{left + 3, 1, left + 13, 15}, ink);
  const gfx::Colour text = ui::SystemColour(ui::SysColour::WindowText);
  for (int y = 4; y <= 12; y += 2) {
    const int indent = (y == 4) ? 0 : 2;
    ui::HorizontalLine(dc, left + 5 + indent, left + 11, y, text);
  }
}

}  // namespace

gfx::Handle DrawHelpButtonImages() {
  gfx::Handle strip = gfx::CreateBitmap(kCell * kHelpButtonImageCount, kCell, ui::SystemColour(ui::SysColour::Menu));
  gfx::Handle dc = gfx::CreateMemoryDc();
  gfx::Select(dc, strip);
  const gfx::Colour ink = ui::SystemColour(ui::SysColour::MenuText);
  DrawBackArrow(dc, kImageBack * kCell, ink);
  DrawContentsPage(dc, kImageContents * kCell, ink);
  gfx::DeleteDc(dc);
  return strip;
}

}  // namespace help
