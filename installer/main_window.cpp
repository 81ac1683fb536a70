/*
 * Puts the installer's main dialog on screen and answers the run's questions through modal dialogs
 * that this window owns. DialogUi implements InstallerUi by opening one dialog per question, each
 * with the main window as owner. At init the window hides itself and calls StartUp, which loads
 * the setup description and then the distributor hooks. If StartUp fails, the dialog ends before
 * it is ever shown; if it succeeds, the display name is fitted into the prompt and caption and the
 * window appears. Install runs the whole installation with the window hidden and stores its
 * result, while Cancel lets a distributor hook decide before the exit question.
 */
#include "installer/main_window.h"

#include "installer/about_dialog.h"
#include "installer/destination_dialog.h"
#include "installer/dialog_templates.h"
#include "installer/question_dialogs.h"
#include "installer/resource_ids.h"
#include "installer/shortened_text.h"
#include "installer/string_table.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/text.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/shell_metrics.h"
#include "platform/ui/window_system.h"

namespace installer {
namespace {

// What the caption bar of a desktop window takes beside its text: the frame on both sides, the
// icon with its margins, and the close box.
constexpr int kCaptionChromePx = 2 * ui::kFrameBorderPx + 4 + 16 + 2 + 20;

}  // namespace

// The current directory is only handed on to the destination dialog, where it serves as the
// starting folder for browsing.
DialogUi::DialogUi(InstallerMainWindow& window, const Desktop& desktop, std::string currentDirectory)
    : window_(window), desktop_(desktop), currentDirectory_(std::move(currentDirectory)) {}

std::uint32_t DialogUi::MainWindowHandle() const { return window_.Handle(); }

int DialogUi::MessageBox(std::string_view text, std::string_view caption, std::uint32_t flags) {
  return ui::MessageBox(&window_, text, caption, flags);
}

// A LicenceDialog ends with Cancel only after the user confirms the exit question, so false here
// means the user chose to leave the installation.
bool DialogUi::AcceptLicence(const std::string& licenceText) {
  LicenceDialog dialog(&window_, licenceText);
  return dialog.DoModal() == ui::kIdOk;
}

// Any ending other than OK gives no path at all, so a half-edited path in the dialog is never
// returned.
std::optional<std::string> DialogUi::ChooseDesktopDestination(const std::string& proposedFolder) {
  DestinationDialog dialog(&window_, desktop_, currentDirectory_, proposedFolder);
  if (dialog.DoModal() != ui::kIdOk) return std::nullopt;
  return dialog.Path();
}

// The dialog's end code is returned unchanged, so callers compare it with kIdYes, kIdNo and
// kYesAllButton.
int DialogUi::AskOverwrite(const std::string& fileName) {
  OverwriteDialog dialog(&window_, fileName);
  return dialog.DoModal();
}

// The dialog's Cancel first shows how to install the filters later and only then ends, so false is
// returned after that notice.
bool DialogUi::AskInstallFilters() {
  FilterQuestionDialog dialog(&window_);
  return dialog.DoModal() == ui::kIdOk;
}

// The setup folder also becomes the current directory of ui_, so the destination dialog starts
// browsing there.
InstallerMainWindow::InstallerMainWindow(Desktop& desktop, const std::string& setupFolder)
    : Dialog(MainDialogTemplate()), desktop_(desktop), ui_(*this, desktop, setupFolder) {
  description_.setupFolder = setupFolder;
}

bool InstallerMainWindow::OnInitDialog() {
  // Start-up runs before the window is shown; its messages stand alone on the screen.
  Show(false);
  // The About entry and its separator go into the system menu only when the string table has text
  // for the item.
  if (const std::string_view item = InstallerString(msg::kAboutMenuItem); !item.empty()) {
    SystemMenu().push_back(ui::MenuSeparator());
    SystemMenu().push_back(ui::MenuCommand(std::string(item), kAboutCommand));
  }
  SetIcon(System().LoadBitmapResource(kInstallerIcon));
  // EndDialog(0) ends the dialog with neither OK nor Cancel, and runResult_ stays empty because
  // OnOK never runs.
  if (!StartUp()) {
    EndDialog(0);
    return false;
  }
  // This must follow StartUp, since the display name and the services version are only set once
  // the description has loaded.
  ShowDisplayName();
  Show(true);
  return Dialog::OnInitDialog();
}

// A long display name is shortened at a word where it would not fit: in the caption it would run
// under the close box, in the prompt the box would cut the last line.
void InstallerMainWindow::ShowDisplayName() {
  const gfx::Handle dc = gfx::CreateMemoryDc();
  // The text is measured with the calc flag, which grows extent to the drawn size. It fits only if
  // it reaches past the box neither to the right nor at the bottom.
  const auto textFits = [dc](gfx::Handle font, const std::string& text, gfx::Rect box, unsigned format) {
    gfx::Select(dc, font);
    gfx::Rect extent = box;
    gfx::DrawTextInRect(dc, text, extent, format | gfx::kTextCalcRect);
    return extent.right <= box.right && extent.bottom <= box.bottom;
  };
  // servicesVersion was set during StartUp, and CheckVersionSupport may have lowered it from 2 to
  // 1, which selects the first channel's prompt.
  const int message = description_.servicesVersion == 1 ? msg::kPromptChannel1 : msg::kPromptChannel2;
  const ui::Window* prompt = Item(kPromptText);
  const gfx::Rect promptBox = prompt ? prompt->ClientRect() : gfx::Rect{};
  // When the prompt control is missing, the test always passes, so the full name is used.
  const std::string inPrompt = ShortenedAtWord(description_.displayName, [&](const std::string& name) {
    return prompt == nullptr ||
           textFits(ui::DialogFont(), FormatString(message, {name}), promptBox, gfx::kTextWordBreak | gfx::kTextNoPrefix);
  });
  SetItemText(kPromptText, FormatString(message, {inPrompt}));
  // The caption box is the window's width minus what kCaptionChromePx reserves, with one caption
  // line of height, and it is measured in the bold dialog font.
  const gfx::Rect captionBox{0, 0, gfx::RectWidth(WindowRect()) - kCaptionChromePx, ui::kCaptionHeightPx};
  SetText(ShortenedAtWord(description_.displayName, [&](const std::string& name) {
    return textFits(ui::DialogBoldFont(), name, captionBox, gfx::kTextSingleLine | gfx::kTextNoPrefix);
  }));
  gfx::DeleteDc(dc);
}

bool InstallerMainWindow::StartUp() {
  DescriptionContext context{desktop_, ui_};
  if (!FindAndLoadSetupDescription(context, description_)) return false;
  if (!hooks_.Load(desktop_, description_.setupFolder, description_.distributorLibrary)) {
    ShowMessage(ui_, msg::kDistributorDllCorrupt);
    return false;
  }
  // The hook's start-up answer decides whether the window appears: a zero return ends the
  // installer just as a load failure does.
  return hooks_.OnStartup(Handle(), DetectServicesVersion(context, description_)) != 0;
}

bool InstallerMainWindow::OnCommand(int id, int code, ui::WindowHandle source) {
  // The About button and the system-menu command both open the same About dialog on a click
  // notification.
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
  // runResult_ is set only here, which is why RunResult is empty for a run that was cancelled or
  // failed to start.
  runResult_ = InstallCommand(description_, desktop_, ui_, hooks_);
  EndDialog(ui::kIdOk);
}

void InstallerMainWindow::OnCancel() {
  // When the distributor hook gives an answer, that answer alone decides: zero closes the window,
  // and any other value keeps it open without asking the exit question.
  if (const std::optional<std::int32_t> hook = hooks_.OnCancel(Handle())) {
    if (*hook == 0) EndDialog(ui::kIdCancel);
    return;
  }
  if (ConfirmExit(this, ExitQuestionStyle::MainWindow)) EndDialog(ui::kIdCancel);
}

}  // namespace installer
