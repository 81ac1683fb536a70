#pragma once
// Drop-down list: shows the selected entry; a tap opens the list below it (above
// when there is no room). The parent hears notify::kDropDown when the list opens,
// notify::kCloseUp when it closes, and notify::kSelectionChange when the user
// chose another entry (a tap, the arrow keys, or typing the first letter of an
// entry). Changing the selection from the program notifies nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/choosable.h"
#include "platform/ui/control.h"

namespace ui {

class ListPopup;

class DropDownList : public Control, public Choosable {
 public:
  DropDownList();
  ~DropDownList() override;

  int AddString(std::string_view text);  // index of the new entry
  void ResetContent();
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& ItemText(int index) const;
  int Selection() const { return selection_; }
  // -1 clears the selection; an index out of range is refused (false).
  bool SetSelection(int index);

  // What the user does: open the list, choose an entry (notifies as a user would).
  void OpenList();
  bool IsListOpen() const;
  void ChooseEntry(int index);
  void CloseList();

  int ChoiceCount() const override { return Count(); }
  void ChooseAsUser(int index) override {
    OpenList();
    ChooseEntry(index);
  }

  std::string ClassName() const override { return "DropDownList"; }
  std::string VisibleText() const override;
  bool AcceptsFocus() const override { return true; }
  gfx::Colour BackgroundColour() const override;

 protected:
  void OnPaint(gfx::Handle dc) override;
  void OnStylusDown(Point p) override;
  void OnKeyDown(int key, bool shift) override;
  void OnChar(int ch) override;
  void OnSetFocus() override { Invalidate(); }
  void OnKillFocus() override { Invalidate(); }
  void OnDestroy() override;

 private:
  friend class ListPopup;
  std::vector<std::string> items_;
  int selection_ = -1;
  std::unique_ptr<ListPopup> popup_;
};

}  // namespace ui
