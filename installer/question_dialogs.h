#pragma once
// The dialogs of a run that ask the user one thing: the licence agreement, whether to overwrite
// a file, and whether to install the file filters.

#include <string>

#include "platform/ui/dialog.h"

namespace installer {

// "&Agree" ends with OK; Cancel asks the exit question and ends only on Yes.
class LicenceDialog : public ui::Dialog {
 public:
  LicenceDialog(ui::Window* owner, std::string licenceText);

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  std::string licenceText_;
};

// Each button ends the dialog with its own number; the caption is the file's name.
class OverwriteDialog : public ui::Dialog {
 public:
  OverwriteDialog(ui::Window* owner, std::string fileName);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, ui::WindowHandle source) override;

 private:
  std::string fileName_;
};

// "&Yes" accepts; "&No" tells how to install the filters later, then refuses.
class FilterQuestionDialog : public ui::Dialog {
 public:
  explicit FilterQuestionDialog(ui::Window* owner);

 protected:
  void OnCancel() override;
};

}  // namespace installer
