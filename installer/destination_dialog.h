#pragma once
// "Select Desktop Destination": the folder on the desktop that receives the files, proposed by
// the run, edited or browsed for by the user, and created (one level) when it is accepted.

#include <string>

#include "installer/desktop.h"
#include "platform/ui/dialog.h"

namespace installer {

class DestinationDialog : public ui::Dialog {
 public:
  DestinationDialog(ui::Window* owner, const Desktop& desktop, std::string& currentDirectory, std::string proposedPath);
  // The folder accepted with OK; it exists.
  const std::string& Path() const { return path_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, ui::WindowHandle source) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  const Desktop& desktop_;
  std::string& currentDirectory_;
  std::string path_;
};

}  // namespace installer
