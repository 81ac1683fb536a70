// The built peghelp program, started as the device starts it, driven headless by scripts.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "platform/gfx/png_io.h"
#include "platform/system/device_system_colours.h"
#include "platform/system/running_instance.h"
#include "platform/system/tests/address_sanitizer_build.h"
#include "platform/system/tests/memory_limit_runs.h"
#include "platform/system/tests/temp_folder.h"

namespace {

struct Finished {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

// environment: a command prefix that sets it ("env NAME=VALUE").
Finished RunPeghelp(const std::string& arguments, const std::string& environment = "") {
  Finished run;
  const std::string command = environment + " '" + PEGHELP_PROGRAM + "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, got);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

class Peghelp : public ::testing::Test {
 protected:
  Peghelp() {
    platform::testing::WriteHostFile(
        folder_.path() / "device/Windows/NX2000.htp",
        platform::testing::ReadHostText(NOCTARIS_USER_GUIDE));
  }

  // Runs the viewer headless on the device with a script; the output of a failed script says why.
  Finished Run(const std::string& target, const std::string& script) {
    const std::filesystem::path scriptFile = folder_.path() / "run.script";
    platform::testing::WriteHostFile(scriptFile, script);
    return RunPeghelp("'" + target + "' --headless --clock '2026-12-24 21:30:00' --device-root '" +
                      (folder_.path() / "device").string() + "' --script '" + scriptFile.string() + "'");
  }

  platform::testing::TempFolder folder_;
};

TEST_F(Peghelp, OpensTheUserGuideAtItsContentsAndFollowsLinks) {
  const Finished run = Run("NX2000.htp#Main_Contents",
                           "expect-text Noctaris Help\n"
                           "expect-text Tap a topic to read it\n"
                           "screenshot " + (folder_.path() / "contents.png").string() + "\n"
                           "key tab\nkey enter\n"
                           "expect-text Every time Noctaris starts\n"
                           "key back\n"
                           "expect-text Tap a topic to read it\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::file_size(folder_.path() / "contents.png") > 0);
}

TEST_F(Peghelp, AMissingTopicOrFileIsSaidOnTheScreen) {
  const Finished topic = Run("NX2000.htp#No_Such_Topic", "expect-text Topic not found\n");
  EXPECT_EQ(topic.exitCode, 0) << topic.output;
  const Finished file = Run("Other.htp", "expect-text Help file not found\n");
  EXPECT_EQ(file.exitCode, 0) << file.output;
  // The expectation is a real check: text not shown fails the run.
  const Finished wrong = Run("NX2000.htp#Main_Contents", "expect-text Topic not found\n");
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_NE(wrong.output.find("line 1"), std::string::npos) << wrong.output;
}

TEST_F(Peghelp, StartedByAHeadlessProgramItRunsHeadless) {
  // As a headless noctaris starts it: the device root and the headless state in the
  // environment, and no display to open a window on.
  const std::string environment = "NOCTARIS_HEADLESS=1 NOCTARIS_DEVICE_ROOT='" + (folder_.path() / "device").string() + "'";
  const Finished run = RunPeghelp("NX2000.htp#Main_Contents", "env -u DISPLAY -u WAYLAND_DISPLAY " + environment);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
}

// The device's colours as another program left them: red mode tints the viewer too, and then
// nothing but shades of red reaches the screen; untinted, the page is the usual white.
TEST_F(Peghelp, PaintsWithTheDevicesColoursAndOnlyRedWhileTheyAreRed) {
  const std::filesystem::path device = folder_.path() / "device";
  const std::string shot = (folder_.path() / "page.png").string();
  auto greenAndBlue = [&] {
    const std::optional<gfx::Surface> screen = gfx::ReadPng(shot);
    if (!screen) return -1;
    int most = 0;
    for (gfx::Colour c : screen->pixels) most = std::max({most, gfx::GreenOf(c), gfx::BlueOf(c)});
    return most;
  };
  ASSERT_EQ(Run("NX2000.htp#Main_Contents", "screenshot " + shot + "\n").exitCode, 0);
  EXPECT_EQ(greenAndBlue(), 255) << "the device's own colours";

  platform::SystemColours red = platform::DefaultSystemColours();
  for (platform::ColourRef& c : red.current) c = platform::ColourRefFromRgb(128, 0, 0);
  red.current.back() = platform::ColourRefFromRgb(40, 0, 0);
  ASSERT_TRUE(platform::WriteDeviceSystemColours(device, red).ok());
  ASSERT_EQ(Run("NX2000.htp#Main_Contents", "expect-text Tap a topic to read it\nscreenshot " + shot + "\n").exitCode, 0);
  EXPECT_EQ(greenAndBlue(), 0);
  // The contents button keeps its picture, a page with lines on the bar, not a block of one red.
  const std::optional<gfx::Surface> screen = gfx::ReadPng(shot);
  ASSERT_TRUE(screen);
  std::set<gfx::Colour> shades;
  for (int y = 300; y < 319; ++y)
    for (int x = 66; x < 86; ++x) shades.insert(gfx::SurfacePixel(*screen, x, y));
  EXPECT_GE(shades.size(), 3u);
}

// Closing, the viewer hands the front back to the program that started it.
TEST_F(Peghelp, ClosingBringsItsStarterToTheFront) {
  const platform::MachineRoot device{folder_.path() / "device", platform::MachineKind::Device};
  auto starter = platform::RunningInstance::Claim(device, "Noctaris");
  ASSERT_TRUE(starter.ok());
  const std::filesystem::path script = folder_.path() / "close.script";
  platform::testing::WriteHostFile(script, "expect-text Noctaris Help\n");
  const std::string arguments = "NX2000.htp --headless --device-root '" + device.hostFolder.string() +
                                "' --script '" + script.string() + "'";
  ASSERT_EQ(RunPeghelp(arguments).exitCode, 0);
  EXPECT_FALSE((*starter)->TakeShowRequest()) << "started by no one, it asks no one";
  ASSERT_EQ(RunPeghelp(arguments, "env NOCTARIS_STARTER=Noctaris").exitCode, 0);
  bool shown = false;
  for (int i = 0; i < 50 && !shown; ++i) {
    shown = (*starter)->TakeShowRequest();
    if (!shown) ::usleep(20000);
  }
  EXPECT_TRUE(shown);
}

TEST(PeghelpCommandLine, BadArgumentsExitWithCodeTwo) {
  for (const std::string arguments : {"--scale 0", "--frobnicate", "A.htp B.htp", "--script", "--clock tomorrow"}) {
    const Finished run = RunPeghelp("--headless " + arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments << ": " << run.output;
    EXPECT_NE(run.output.find("peghelp: "), std::string::npos) << run.output;
  }
  const Finished usage = RunPeghelp("--help");
  EXPECT_EQ(usage.exitCode, 0);
  EXPECT_EQ(usage.output.rfind("usage: peghelp", 0), 0u) << usage.output;
}

// Short of memory the viewer ends with a message and status 1, never with an abort.
TEST_F(Peghelp, ShortOfMemoryItEndsWithAMessageAndStatusOne) {
  if (kAddressSanitizerBuild) GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limits tried";
  const std::filesystem::path scriptFile = folder_.path() / "run.script";
  platform::testing::WriteHostFile(scriptFile, "expect-text Noctaris Help\n");
  const std::string arguments = "NX2000.htp --headless --device-root '" + (folder_.path() / "device").string() +
                                "' --script '" + scriptFile.string() + "'";
  const MemoryLimitRuns runs = RunUnderMemoryLimits(
      "peghelp", 6 * 1024, 20 * 1024, 512,
      [&](const std::string& limit) {
        const Finished run = RunPeghelp(arguments, limit);
        return std::pair{run.exitCode, run.output};
      },
      [&](const std::string& limit) { return RunPeghelp("--help", limit).exitCode == 0; });
  EXPECT_EQ(runs.wrong, std::vector<std::string>{});
  EXPECT_GT(runs.endedWithMessage, 0) << "some limit must leave too little memory to run";
}

}  // namespace
