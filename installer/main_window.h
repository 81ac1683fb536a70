#pragma once
// The installer's main window: at start-up it finds and loads the setup description, binds the
// distributor's library and shows the prompt; Install runs the installation while the window
// is hidden; Cancel and About as the user expects.

#include <cstdint>
#include <optional>
#include <string>

#include "installer/desktop.h"
#include "installer/distributor_hooks.h"
#include "installer/install_run.h"
#include "installer/installer_ui.h"
#include "installer/setup_description.h"
#include "platform/ui/dialog.h"

namespace installer {

class InstallerMainWindow;

// The installer's questions and dialogs, owned by the (hidden) main window.
class DialogUi : public InstallerUi {
 public:
  DialogUi(InstallerMainWindow& window, const Desktop& desktop, std::string currentDirectory);
  std::uint32_t MainWindowHandle() const override;
  int MessageBox(std::string_view text, std::string_view caption, std::uint32_t flags) override;
  bool AcceptLicence(const std::string& licenceText) override;
  std::optional<std::string> ChooseDesktopDestination(const std::string& proposedFolder) override;
  int AskOverwrite(const std::string& fileName) override;
  bool AskInstallFilters() override;

 private:
  InstallerMainWindow& window_;
  const Desktop& desktop_;
  std::string currentDirectory_;
};

class InstallerMainWindow : public ui::Dialog {
 public:
  // `setupFolder`: the desktop path of the installer's folder.
  InstallerMainWindow(Desktop& desktop, const std::string& setupFolder);

  // The run's result once Install was pressed; nothing when no run took place.
  std::optional<ResultCode> RunResult() const { return runResult_; }
  const SetupDescription& Description() const { return description_; }

 protected:
  bool OnInitDialog() override;
  void ShowDisplayName();
  bool OnCommand(int id, int code, ui::WindowHandle source) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  bool StartUp();
  void ShowAbout();

  Desktop& desktop_;
  SetupDescription description_;
  DistributorHooks hooks_;
  DialogUi ui_;
  std::optional<ResultCode> runResult_;
};

}  // namespace installer
