// The options every stand-in program takes, and the headless mode a starting program hands down.
#include <gtest/gtest.h>

#include "standins/services/standin_session.h"

namespace standins {
namespace {

TEST(StandInOptions, HeadlessByOptionOrByTheStartingProgram) {
  struct Case {
    std::vector<std::string> words;
    std::optional<std::string> variable;  // NOCTARIS_HEADLESS
    bool headless;
  };
  const std::vector<Case> cases = {
      {{"a.ini"}, std::nullopt, false},
      {{"a.ini"}, "1", true},
      {{"a.ini"}, "0", false},
      {{"a.ini"}, "", false},
      {{"--headless", "a.ini"}, std::nullopt, true},
      {{"--headless", "a.ini"}, "0", true},
  };
  for (const Case& c : cases) {
    // The lambda answers lookups in place of the environment and knows only NOCTARIS_HEADLESS. The
    // cases show --headless always wins; without it only the value 1 turns headless on, while 0,
    // empty or unset leave it off.
    const auto options = ParseStandInOptions(c.words, [&](const std::string& name) -> std::optional<std::string> {
      return name == "NOCTARIS_HEADLESS" ? c.variable : std::nullopt;
    });
    ASSERT_TRUE(options) << options.status.message;
    EXPECT_EQ(options->headless, c.headless) << c.words.front() << " " << c.variable.value_or("<unset>");
    // The option itself is taken out of the arguments.
    EXPECT_EQ(options->arguments, std::vector<std::string>{"a.ini"});
  }
}

}  // namespace
}  // namespace standins
