#include "installer/about_dialog.h"

#include "installer/dialog_templates.h"
#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "installer/version_resource.h"

namespace installer {
namespace {
// Where the OK button and the dialog's bottom edge go when the application's text is hidden.
constexpr int kButtonBelowGroupTopPx = 5;
constexpr int kBottomBelowButtonPx = 15;
}  // namespace

AboutDialog::AboutDialog(ui::Window* owner, std::optional<std::string> aboutText, std::string displayName)
    : Dialog(AboutDialogTemplate(), owner), aboutText_(std::move(aboutText)), displayName_(std::move(displayName)) {}

bool AboutDialog::OnInitDialog() {
  SetItemText(kVersionText, VersionText());
  if (aboutText_ && !aboutText_->empty()) {
    SetItemText(kAboutTextEdit, *aboutText_);
    SetItemText(kAboutTextGroup, FormatString(msg::kAboutApplication, {displayName_}));
    return Dialog::OnInitDialog();
  }
  ui::Window* group = Item(kAboutTextGroup);
  ui::Window* ok = Item(ui::kIdOk);
  group->Show(false);
  ShowItem(kAboutTextEdit, false);
  const ui::Rect button = ok->WindowRect();
  const int top = group->WindowRect().top + kButtonBelowGroupTopPx;
  ok->Move(ui::Rect{button.left, top, button.right, top + (button.bottom - button.top)});
  // The window's bottom edge, in the same client coordinates as the button.
  const ui::Rect window = WindowRect();
  const int bottom = window.top + ClientOrigin().y + ok->WindowRect().bottom + kBottomBelowButtonPx;
  Move(ui::Rect{window.left, window.top, window.right, bottom});
  return Dialog::OnInitDialog();
}

bool AboutDialog::OnCommand(int id, int code, ui::WindowHandle source) {
  // The text is for reading only: focus given to it moves on to OK.
  if (id == kAboutTextEdit && code == ui::notify::kSetFocus) {
    if (ui::Window* ok = Item(ui::kIdOk)) ok->SetFocus();
    return true;
  }
  return Dialog::OnCommand(id, code, source);
}

}  // namespace installer
