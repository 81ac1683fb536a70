#include "installer/main_window.h"

#include "installer/about_dialog.h"
#include "installer/destination_dialog.h"
#include "installer/dialog_templates.h"
#include "installer/question_dialogs.h"
#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"

namespace installer {

DialogUi::DialogUi(InstallerMainWindow& window, const Desktop& desktop, std::string currentDirectory)
    : window_(window), desktop_(desktop), currentDirectory_(std::move(currentDirectory)) {}

std::uint32_t DialogUi::MainWindowHandle() const { return window_.Handle(); }

int DialogUi::MessageBox(std::string_view text, std::string_view caption, std::uint32_t flags) {
  return ui::MessageBox(&window_, text, caption, flags);
}

bool DialogUi::AcceptLicence(const std::string& licenceText) {
  LicenceDialog dialog(&window_, licenceText);
  return dialog.DoModal() == ui::kIdOk;
}

std::optional<std::string> DialogUi::ChooseDesktopDestination(const std::string& proposedFolder) {
  DestinationDialog dialog(&window_, desktop_, currentDirectory_, proposedFolder);
  if (dialog.DoModal() != ui::kIdOk) return std::nullopt;
  return dialog.Path();
}

int DialogUi::AskOverwrite(const std::string& fileName) {
  OverwriteDialog dialog(&window_, fileName);
  return dialog.DoModal();
}

bool DialogUi::AskInstallFilters() {
  FilterQuestionDialog dialog(&window_);
  return dialog.DoModal() == ui::kIdOk;
}

InstallerMainWindow::InstallerMainWindow(Desktop& desktop, const std::string& setupFolder)
    : Dialog(MainDialogTemplate()), desktop_(desktop), ui_(*this, desktop, setupFolder) {
  description_.setupFolder = setupFolder;
}

bool InstallerMainWindow::OnInitDialog() {
  // Start-up runs before the window is shown; its messages stand alone on the screen.
  Show(false);
  if (const std::string_view item = InstallerString(msg::kAboutMenuItem); !item.empty()) {
    SystemMenu().push_back(ui::MenuSeparator());
    SystemMenu().push_back(ui::MenuCommand(std::string(item), kAboutCommand));
  }
  SetIcon(System().LoadBitmapResource(kInstallerIcon));
  if (!StartUp()) {
    EndDialog(0);
    return false;
  }
  SetItemText(kPromptText, FormatString(description_.servicesVersion == 1 ? msg::kPromptChannel1 : msg::kPromptChannel2,
                                        {description_.displayName}));
  SetText(description_.displayName);
  Show(true);
  return Dialog::OnInitDialog();
}

bool InstallerMainWindow::StartUp() {
  DescriptionContext context{desktop_, ui_};
  if (!FindAndLoadSetupDescription(context, description_)) return false;
  if (!hooks_.Load(desktop_, description_.setupFolder, description_.distributorLibrary)) {
    ShowMessage(ui_, msg::kDistributorDllCorrupt);
    return false;
  }
  return hooks_.OnStartup(Handle(), DetectServicesVersion(context, description_)) != 0;
}

bool InstallerMainWindow::OnCommand(int id, int code, ui::WindowHandle source) {
  if ((id == kAboutButton || id == kAboutCommand) && code == ui::notify::kClicked) {
    ShowAbout();
    return true;
  }
  return Dialog::OnCommand(id, code, source);
}

void InstallerMainWindow::ShowAbout() {
  AboutDialog about(this, hooks_.OnAbout(), description_.displayName);
  about.DoModal();
}

void InstallerMainWindow::OnOK() {
  // The window stays hidden to the end and owns every later dialog and message.
  Show(false);
  runResult_ = InstallCommand(description_, desktop_, ui_, hooks_);
  EndDialog(ui::kIdOk);
}

void InstallerMainWindow::OnCancel() {
  if (const std::optional<std::int32_t> hook = hooks_.OnCancel(Handle())) {
    if (*hook == 0) EndDialog(ui::kIdCancel);
    return;
  }
  if (ConfirmExit(this, ExitQuestionStyle::MainWindow)) EndDialog(ui::kIdCancel);
}

}  // namespace installer
