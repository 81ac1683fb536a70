#pragma once
// A list box: entries one below the other with a scroll bar when they do not fit;
// a tap selects (notify::kSelectionChange), a second tap on the selected entry
// notifies notify::kDoubleTap.
#include <string>
#include <vector>

#include "platform/ui/choosable.h"
#include "platform/ui/control.h"

namespace ui {

namespace notify {
inline constexpr int kDoubleTap = 2;
}

class ListBox : public Control, public Choosable {
 public:
  int AddString(std::string_view text);
  void ResetContent();
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& ItemText(int index) const;
  int Selection() const { return selection_; }
  bool SetSelection(int index);

  int ChoiceCount() const override { return Count(); }
  void ChooseAsUser(int index) override;

  std::string ClassName() const override { return "ListBox"; }
  std::string VisibleText() const override;
  bool AcceptsFocus() const override { return true; }
  // Its entries are window text, so it lies on the window colour whatever the dialog's own.
  gfx::Colour BackgroundColour() const override;

 protected:
  void OnPaint(gfx::Handle dc) override;
  void OnStylusDown(Point p) override;
  void OnKeyDown(int key, bool shift) override;

 private:
  int VisibleRows() const;
  bool Scrolls() const { return Count() > VisibleRows(); }
  void EnsureVisible(int index);

  std::vector<std::string> items_;
  int selection_ = -1;
  int first_ = 0;
};

}  // namespace ui
