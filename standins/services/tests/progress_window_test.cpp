/*
 * Checks TaskRunner, which runs titled tasks one by one and collects their output lines under
 * their titles before giving a closing text, and ProgressWindow, which drives a runner inside a
 * modal dialog and offers OK once it is done.
 */
#include "standins/services/progress_window.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/ui_test_support.h"

namespace standins {
namespace {

// The tasks capture order by reference, so it must outlive the runner; each appends its name when
// run, which shows both order and count.
std::vector<ProgressTask> CountingTasks(std::vector<std::string>& order) {
  return {{"First", [&order] { order.push_back("first"); return std::vector<std::string>{"one line"}; }},
          {"Second", [&order] { order.push_back("second"); return std::vector<std::string>{"two", "lines"}; }}};
}

TEST(TaskRunner, RunsTasksInOrderThenTakesTheClosingText) {
  std::vector<std::string> order;
  TaskRunner runner(CountingTasks(order), [&order] { return "closed after " + std::to_string(order.size()); });
  EXPECT_EQ(runner.NextTitle(), "First");
  EXPECT_TRUE(runner.Step());
  EXPECT_EQ(order, std::vector<std::string>{"first"});
  runner.RunRest();
  EXPECT_TRUE(runner.Done());
  EXPECT_FALSE(runner.Step());
  EXPECT_EQ(order.size(), 2u);
  // Each title is followed by its task's lines, indented by four blanks.
  EXPECT_EQ(runner.Lines(), (std::vector<std::string>{"First", "    one line", "Second", "    two", "    lines"}));
  EXPECT_EQ(runner.ClosingText(), "closed after 2");
}

TEST(ProgressWindow, TakesATaskATickAndOffersOkWhenDone) {
  ui::testing::ScriptedSystem s(ui::Flavour::Desktop);
  std::vector<std::string> order;
  TaskRunner runner(CountingTasks(order), [] { return std::string("All done."); });
  ProgressWindow window("Application Manager", runner);
  s.Drive("wait 100\nexpect-text All done.\nexpect-text two\nok\n");
  bool okWaited = false;
  // Posted to run once the dialog loop takes tasks: OK must be disabled at that moment, and the
  // script presses it only after the closing text appears.
  s.System().PostTask([&] { okWaited = !window.Item(ui::kIdOk)->IsEnabled(); });
  EXPECT_EQ(window.DoModal(), ui::kIdOk);
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  EXPECT_TRUE(okWaited);
  EXPECT_TRUE(runner.Done());
  EXPECT_EQ(order.size(), 2u);
}

}  // namespace
}  // namespace standins
