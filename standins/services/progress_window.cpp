/*
 * Shows a TaskRunner's progress in a dialog with a headline, a read-only list and an OK button
 * that stays disabled until the work is done. A zero-interval timer started in OnInitDialog
 * advances the runner one step per tick and redraws after each step. When the runner is done, the
 * timer stops, the headline takes the closing text, and OK is enabled and focused. OK and Cancel
 * close the dialog only once the runner is done.
 */
#include "standins/services/progress_window.h"

#include "platform/ui/edit.h"

namespace standins {
namespace {

constexpr int kStepTimer = 1;
constexpr const char* kIndent = "    ";

ui::DialogTemplate ProgressTemplate(std::string caption) {
  using ui::ControlKind;
  return ui::DialogTemplate{
      0, std::move(caption), 260, 152,
      {{ControlKind::Static, ProgressWindow::kHeadlineId, "", {7, 7, 246, 18}, ui::kStyleVisible},
       {ControlKind::Edit, ProgressWindow::kListId, "", {7, 28, 246, 96},
        ui::kDefaultControlStyle | ui::kEditMultiLine | ui::kEditReadOnly | ui::kEditVScroll},
       {ControlKind::PushButton, ui::kIdOk, "OK", {105, 131, 50, 14},
        ui::kDefaultControlStyle | ui::kButtonDefault | ui::kStyleDisabled}}};
}

}  // namespace

// Each call runs at most one task; with two tasks Step returns true three times, the third call
// taking the closing text, and false after that.
bool TaskRunner::Step() {
  if (done_) return false;
  if (next_ < tasks_.size()) {
    const ProgressTask& task = tasks_[next_++];
    lines_.push_back(task.title);
    // A task's lines are listed under its title, each indented by four spaces.
    for (std::string& line : task.run()) lines_.push_back(kIndent + std::move(line));
  } else {
    closingText_ = closing_();
    done_ = true;
  }
  return true;
}

ProgressWindow::ProgressWindow(std::string caption, TaskRunner& runner)
    : ui::Dialog(ProgressTemplate(std::move(caption))), runner_(runner) {}

bool ProgressWindow::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  ShowProgress();
  SetTimer(kStepTimer, 0);
  return true;
}

// One task a tick, so the window shows each title while its task runs.
void ProgressWindow::OnTimer(int id) {
  if (id != kStepTimer) return;
  runner_.Step();
  ShowProgress();
}

void ProgressWindow::ShowProgress() {
  std::string list;
  for (const std::string& line : runner_.Lines()) list += (list.empty() ? "" : "\r\n") + line;
  SetItemText(kListId, list);
  // Scrolls by the whole line count so that the newest lines are in view.
  if (auto* edit = ItemAs<ui::Edit>(kListId)) edit->ScrollLines(edit->LineCount());
  if (!runner_.Done()) {
    const std::string title = runner_.NextTitle();
    SetItemText(kHeadlineId, title.empty() ? std::string() : title + "...");
    return;
  }
  KillTimer(kStepTimer);
  SetItemText(kHeadlineId, runner_.ClosingText());
  EnableItem(ui::kIdOk, true);
  if (Window* ok = Item(ui::kIdOk)) ok->SetFocus();
}

void ProgressWindow::OnOK() {
  if (runner_.Done()) ui::Dialog::OnOK();
}

// Closing the window while tasks run would leave the work half done; once done it is OK.
void ProgressWindow::OnCancel() { OnOK(); }

}  // namespace standins
