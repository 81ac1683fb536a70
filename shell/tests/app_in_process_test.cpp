// The application run inside the test, where the display and the host can be set up as
// no real machine here is: a display of few colours, a host that records being raised.
#include <gtest/gtest.h>

#include "engine/device_provisioning.h"
#include "platform/gfx/dc.h"
#include "platform/system/running_instance.h"
#include "platform/ui/script.h"
#include "platform/ui/shell.h"
#include "platform/ui/time_source.h"
#include "platform/ui/window_system.h"
#include "settings/settings.h"
#include "settings/tests/temp_folder.h"
#include "shell/noctaris_app.h"
#include "shell/noctaris_view.h"
#include "shell/tests/app_run.h"

namespace {

// Where the script's screens would go; counts the requests to come to the front.
class RecordingHost : public ui::HostPort {
public:
    void Present(const gfx::Surface&) override {}
    bool WaitForInput(ui::WindowSystem&, std::optional<uint64_t>) override { return false; }
    void Raise() override { ++raises; }
    int raises = 0;
};

class InProcessApp : public ::testing::Test {
protected:
    // Runs the application to the end of the script; its exit code.
    int Run(const std::string& script) {
        EXPECT_TRUE(ProvisionDeviceRoot(device_));
        ui::ScriptParseResult parsed = ui::ParseScript(script);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        ui::ScriptRunner runner(parsed.lines, &host_);
        system_.SetHost(&runner);
        CNoctarisProApp application(app_, std::nullopt);
        const int code = application.Run(system_);
        EXPECT_FALSE(runner.Failed()) << runner.Error();
        return code;
    }

    TempFolder folder_;
    platform::MachineRoot device_{folder_.path(), platform::MachineKind::Device};
    ui::VirtualClock clock_;
    ui::WindowSystem system_{clock_};
    ui::Shell shell_{system_};
    RecordingHost host_;
    Settings settings_;
    AppContext app_{settings_,
                    device_,
                    platform::DeviceClock::Virtual(platform::ClockReading{2026, 1, 15, 21, 0, 0, 0}),
                    platform::Random(1),
                    {},
                    {},
                    true,
                    nullptr,
                    {},
                    nullptr,
                    {}};
};

TEST_F(InProcessApp, AnotherStartBringsTheRunningProgramToTheFront) {
    auto instance = platform::RunningInstance::Claim(device_, "Noctaris");
    ASSERT_TRUE(instance);
    app_.instance = instance->get();
    ASSERT_TRUE(platform::AskRunningInstanceToShow(device_, "Noctaris"));
    // The request waits until the program looks, a moment after it has started.
    EXPECT_EQ(Run(std::string(app_testing::kStartup) + "expect-text Noctaris\nwait 500\n"), 0);
    EXPECT_EQ(host_.raises, 1);
}

TEST_F(InProcessApp, AFewColourDisplayStartsInTheStandardMode) {
    gfx::SetDisplayBitsPerPixel(4);
    const int code = Run(std::string("expect-text Color: No\n") + app_testing::kStartup);
    gfx::SetDisplayBitsPerPixel(16);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(settings_.colourMode, 1);
    EXPECT_EQ(settings_.displayFlags[DisplayFlag::colourCapable], 0);
}

TEST_F(InProcessApp, TheClockKeepsTheDeviceAwakeAtEveryTick) {
    EXPECT_EQ(Run(std::string(app_testing::kStartup) + "command 32781\nwait 15000\ncommand 32781\nwait 15000\n"), 0);
    EXPECT_EQ(app_.idleTimer.resetCount, 3u) << "one reset per tick while the clock runs";
}

}  // namespace
