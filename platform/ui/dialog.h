#pragma once
// Dialogs built from templates. On the handheld a dialog covers the screen below the
// taskbar (its caption shows in the taskbar, which offers "ok"); on the desktop and
// for message boxes it is a captioned window centred over its owner.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu.h"

namespace ui {

class DataExchange;
class WindowSystem;

class Dialog : public Window, public ColourProvider {
 public:
  // parent: the owner (nullptr: the system's active window). The template is copied.
  explicit Dialog(DialogTemplate dialogTemplate, Window* owner = nullptr);
  ~Dialog() override;

  // Shows the dialog and runs its loop until EndDialog; returns the code given to it
  // (kIdCancel when the input ran out meanwhile, -1 when the dialog cannot be made).
  int DoModal();
  void EndDialog(int result);
  bool IsRunningModal() const { return running_; }

  // Shows the dialog without a loop of its own (modeless); EndDialog then closes it.
  bool CreateModeless();

  // Creates the dialog as a child window (property pages) at (x, y) of parent.
  bool CreateAsChild(Window& parent, Point topLeft);

  // Moves data between the members and the controls (saveAndValidate: controls to
  // members, checking ranges). False when a check failed: its message has been shown
  // and the focus is on the failing control.
  bool UpdateData(bool saveAndValidate);

  int TemplateId() const { return template_.id; }
  const DialogTemplate& Template() const { return template_; }

  Window* Item(int id) const { return Child(id); }
  template <class T>
  T* ItemAs(int id) const {
    return dynamic_cast<T*>(Child(id));
  }
  void SetItemText(int id, std::string_view text);
  std::string ItemText(int id) const;
  void SetItemInt(int id, int value);
  std::optional<int> ItemInt(int id) const;
  void CheckItem(int id, bool checked);
  bool IsItemChecked(int id) const;
  void EnableItem(int id, bool enable);
  void ShowItem(int id, bool show);

  // Creates a control (template in dialog units) or at a pixel rectangle.
  Window* AddControl(const ControlTemplate& control);
  Window* AddControlAt(const ControlTemplate& control, const Rect& pixels);
  // Creates a control of the program's own kind on the dialog, which keeps it.
  Window* AdoptControl(std::unique_ptr<Window> control, const Rect& pixels, int id, std::string_view text,
                       uint32_t style = kStyleVisible);

  // Colours of the dialog and of the controls on it.
  gfx::Colour ControlBackground() const override;
  gfx::Colour ControlText() const override;
  gfx::Colour BackgroundColour() const override { return ControlBackground(); }
  // Desktop title bar: the icon at its left (a bitmap, drawn 16 x 16) and the system
  // menu it opens; its items' commands arrive through OnCommand like any other.
  void SetIcon(gfx::Handle bitmap);
  gfx::Handle Icon() const { return icon_; }
  std::vector<MenuItem>& SystemMenu() { return systemMenu_; }
  // Opens the system menu (a tap on the icon does the same).
  void OpenSystemMenu();
  MenuPopup* OpenSystemMenuPopup() const;

  // Overrides the application-wide dialog colours for this dialog.
  void SetColours(gfx::Colour background, gfx::Colour text);

  std::string ClassName() const override { return "Dialog"; }
  Rect ClientRect() const override;
  Point ClientOrigin() const override;
  bool IsCaptioned() const;

  bool OnCommand(int id, int code, WindowHandle source) override;
  // The dialog's keyboard handling: Enter, Escape, Tab. True when it took the key.
  virtual bool HandleDialogKey(const Message& m);

  // Moves the focus to the next (or previous) control that takes it.
  void NextControl(bool backwards);

 protected:
  // Called once the controls exist; the default loads the controls (UpdateData(false)).
  virtual bool OnInitDialog();
  virtual void DoDataExchange(DataExchange& dx) {}
  virtual void OnOK();
  virtual void OnCancel();
  void OnClose() override { OnCancel(); }
  void OnStylusDown(Point p) override;
  void OnDestroy() override;
  void PaintFrame(gfx::Handle dc) override;
  // Captioned dialogs are sized around their client area; message boxes size themselves.
  virtual Size ClientSizePx() const;
  // Places the new top-level dialog on the screen.
  Rect PlaceOnScreen(WindowSystem& system) const;

 private:
  bool CreateTopLevel(WindowSystem& system);
  void CreateControls();
  Window* MakeControl(const ControlTemplate& control, const Rect& pixels);

  DialogTemplate template_;
  Window* owner_ = nullptr;
 protected:
  bool alwaysCaptioned_ = false;  // message boxes have a title bar on the handheld too
  bool keepsMenuBar_ = true;      // a full-screen dialog leaves an empty menu bar below it

 private:
  std::vector<std::unique_ptr<Window>> controls_;
  bool running_ = false;
  bool ended_ = false;
  int result_ = kIdCancel;
  bool child_ = false;
  gfx::Handle icon_ = gfx::kNoHandle;
  std::vector<MenuItem> systemMenu_;
  std::unique_ptr<MenuPopup> systemMenuPopup_;
  std::optional<gfx::Colour> background_;
  std::optional<gfx::Colour> text_;
};

}  // namespace ui
