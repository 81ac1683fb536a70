#pragma once
// The one window of the desktop device services' programs: it takes their tasks one after
// another while it is shown, lists what each reported, and ends with a closing line and OK.
// Without a window the same tasks run straight through.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace standins {

struct ProgressTask {
  std::string title;                              // "Installing NoctarisPro.cab"
  std::function<std::vector<std::string>()> run;  // does the task; lines to list
};

// The tasks in order and the lines they reported.
class TaskRunner {
 public:
  TaskRunner(std::vector<ProgressTask> tasks, std::function<std::string()> closing)
      : tasks_(std::move(tasks)), closing_(std::move(closing)) {}

  // Runs the next task, or, after the last, takes the closing text. False once done.
  bool Step();
  void RunRest() {
    while (Step()) {
    }
  }
  bool Done() const { return done_; }
  // The title of the task that runs next; empty when only the closing text is left.
  std::string NextTitle() const { return next_ < tasks_.size() ? tasks_[next_].title : std::string(); }
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::string& ClosingText() const { return closingText_; }

 private:
  std::vector<ProgressTask> tasks_;
  std::function<std::string()> closing_;
  std::size_t next_ = 0;
  bool done_ = false;
  std::vector<std::string> lines_;  // each task's title, then its lines indented
  std::string closingText_;
};

class ProgressWindow : public ui::Dialog {
 public:
  static constexpr int kHeadlineId = 1000;
  static constexpr int kListId = 1001;

  ProgressWindow(std::string caption, TaskRunner& runner);

 protected:
  bool OnInitDialog() override;
  void OnTimer(int id) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void ShowProgress();
  TaskRunner& runner_;
};

}  // namespace standins
