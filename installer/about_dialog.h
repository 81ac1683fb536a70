#pragma once
// The About dialog: the installer's version text and, when the distributor's library supplies
// one, its text about the application; without that text the dialog is shorter.

#include <optional>
#include <string>

#include "platform/ui/dialog.h"

namespace installer {

class AboutDialog : public ui::Dialog {
 public:
  AboutDialog(ui::Window* owner, std::optional<std::string> aboutText, std::string displayName);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, ui::WindowHandle source) override;

 private:
  std::optional<std::string> aboutText_;
  std::string displayName_;
};

}  // namespace installer
