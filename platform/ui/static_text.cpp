/*
 * Paints static labels and bitmaps: StaticText draws its text word-wrapped with tabs expanded,
 * centred when its style asks, in the parent's text colour or grey when disabled; Picture copies
 * its bitmap unscaled to the top-left corner.
 */
#include "platform/ui/static_text.h"

#include "platform/ui/dialog_template.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/system_colours.h"

namespace ui {

void StaticText::OnPaint(gfx::Handle dc) {
  unsigned format = gfx::kTextWordBreak | gfx::kTextExpandTabs;
  if (Style() & kStaticCentre) format |= gfx::kTextCentre;
  gfx::Colour colour = IsEnabled() ? ParentText() : SystemColour(SysColour::GrayText);
  DrawLabel(dc, Text(), ClientRect(), colour, format);
}

void Picture::SetBitmap(gfx::Handle bitmap) {
  // Only the handle is replaced; the previous bitmap is not deleted here.
  bitmap_ = bitmap;
  Invalidate();
}

void Picture::OnPaint(gfx::Handle dc) {
  if (bitmap_ == gfx::kNoHandle) return;
  gfx::Handle source = gfx::CreateMemoryDc();
  gfx::Select(source, bitmap_);
  Size size = gfx::BitmapSize(bitmap_);
  gfx::BlockCopy(dc, 0, 0, size.cx, size.cy, source, 0, 0, gfx::RasterOp::SrcCopy);
  gfx::DeleteDc(source);
}

}  // namespace ui
