#pragma once
// Static text (left or centred, wrapped at spaces; grey when disabled) and pictures.
#include "platform/ui/control.h"

namespace ui {

class StaticText : public Control {
 public:
  std::string ClassName() const override { return "Static"; }
  bool IsHitTransparent() const override { return true; }

 protected:
  void OnPaint(gfx::Handle dc) override;
};

// Shows a bitmap at its top-left corner, unscaled.
class Picture : public Control {
 public:
  void SetBitmap(gfx::Handle bitmap);
  gfx::Handle Bitmap() const { return bitmap_; }
  std::string ClassName() const override { return "Picture"; }
  bool IsHitTransparent() const override { return true; }

 protected:
  void OnPaint(gfx::Handle dc) override;

 private:
  gfx::Handle bitmap_ = gfx::kNoHandle;
};

}  // namespace ui
