#pragma once
// Property sheets: pages (dialogs from templates) behind a strip of tabs, with OK
// and Cancel for the whole sheet. A page is made when it is first shown and loads
// its members then; leaving a page saves and checks them (a failed check keeps the
// page in front); OK checks the page in front and tells every made page OnOK.
#include <string>
#include <vector>

#include "platform/ui/choosable.h"
#include "platform/ui/dialog.h"

namespace ui {

// Control id of a sheet's tab strip.
inline constexpr int kTabStripId = 12320;

class PropertyPage : public Dialog {
 public:
  explicit PropertyPage(DialogTemplate dialogTemplate) : Dialog(std::move(dialogTemplate)) {}
  std::string ClassName() const override { return "PropertyPage"; }
  const std::string& Caption() const { return Template().caption; }

  // Coming to the front (true lets it) / leaving it (false keeps it in front).
  virtual bool OnSetActive() { return true; }
  virtual bool OnKillActive() { return UpdateData(true); }
  // The sheet was accepted / cancelled.
  virtual void OnPageOK() {}
  virtual void OnPageCancel() {}
  bool IsMade() const { return IsCreated(); }

  bool InitPage() { return OnInitDialog(); }
};

class TabStrip;

class PropertySheet : public Dialog {
 public:
  explicit PropertySheet(std::string caption, Window* owner = nullptr);
  ~PropertySheet() override;

  void AddPage(PropertyPage* page) { pages_.push_back(page); }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  PropertyPage* Page(int index) const { return pages_[index]; }
  int ActiveIndex() const { return active_; }
  PropertyPage* ActivePage() const { return active_ >= 0 ? pages_[active_] : nullptr; }
  // Brings page index to the front as a tap on its tab would; false when the page
  // in front refused to be left.
  bool SetActivePage(int index);

  std::string ClassName() const override { return "PropertySheet"; }
  bool HandleDialogKey(const Message& m) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  Size ClientSizePx() const override;
  void OnDestroy() override;

 private:
  std::vector<PropertyPage*> pages_;
  std::unique_ptr<TabStrip> tabs_;
  int active_ = -1;
};

// The strip of page captions along the bottom of a sheet.
class TabStrip : public Window, public Choosable {
 public:
  explicit TabStrip(PropertySheet& sheet) : sheet_(sheet) {}
  int ChoiceCount() const override { return sheet_.PageCount(); }
  void ChooseAsUser(int index) override { sheet_.SetActivePage(index); }
  std::string ClassName() const override { return "TabStrip"; }
  std::string VisibleText() const override;
  gfx::Colour BackgroundColour() const override;
  Rect TabRect(int index) const;

 protected:
  void OnPaint(gfx::Handle dc) override;
  void OnStylusDown(Point p) override;

 private:
  PropertySheet& sheet_;
};

}  // namespace ui
