#pragma once
// What the installer's logic asks of its windows: message boxes owned by the main window and
// the dialogs of a run. The program answers with real dialogs; tests answer with a script.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
class Window;
}

namespace installer {

class InstallerUi {
 public:
  virtual ~InstallerUi() = default;
  // The main window's handle, as handed to the distributor's hooks and the device loader.
  virtual std::uint32_t MainWindowHandle() const = 0;
  // A message box owned by the main window (flags and the result as in platform/ui/message_box.h).
  virtual int MessageBox(std::string_view text, std::string_view caption, std::uint32_t flags) = 0;
  // The licence dialog over the licence text: true when the user agreed.
  virtual bool AcceptLicence(const std::string& licenceText) = 0;
  // The destination dialog: the folder accepted (it exists now), or nothing for Cancel.
  virtual std::optional<std::string> ChooseDesktopDestination(const std::string& proposedFolder) = 0;
  // The overwrite question for a file: ui::kIdYes, kYesAllButton or ui::kIdNo.
  virtual int AskOverwrite(const std::string& fileName) = 0;
  // The file filters question: true for Yes.
  virtual bool AskInstallFilters() = 0;
};

// Where the exit question is asked; each place has its own icon and default button.
enum class ExitQuestionStyle { MainWindow, DestinationDialog, InsideRun };

std::uint32_t ExitQuestionFlags(ExitQuestionStyle style);

// The exit question: true when the user wants to leave. A box closed without an answer (the
// window system's input has ended) counts as leaving, so no question is asked for ever.
bool ConfirmExit(InstallerUi& ui, ExitQuestionStyle style);
// The same question owned by one of the installer's dialogs.
bool ConfirmExit(ui::Window* owner, ExitQuestionStyle style);
// True only for Yes: closing the box without an answer is No.
bool AskYesNo(InstallerUi& ui, std::string_view text, std::string_view caption, std::uint32_t iconFlags,
              bool noIsDefault = false);
// The installer's message convention: string-table text, no caption, exclamation icon, OK.
void ShowMessage(InstallerUi& ui, int messageId);
void ShowText(InstallerUi& ui, std::string_view text);

}  // namespace installer
