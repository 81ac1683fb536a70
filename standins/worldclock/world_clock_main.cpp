// The device's world clock settings program ("clock.exe"): the user picks the home
// city from a list, and it is stored in the device registry for other programs.
//   worldclock [--headless] [--scale N] [--script FILE] [--device-root DIR]
// The device root also comes from NOCTARIS_DEVICE_ROOT, as the programs that start
// it pass it. Exit code 1 when the script failed, 2 for bad arguments, no window or
// an unusable device root.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/host/device_window.h"
#include "platform/system/device_paths.h"
#include "platform/system/device_system_colours.h"
#include "platform/system/memory_exhaustion.h"
#include "platform/system/registry.h"
#include "platform/ui/device_colours.h"
#include "platform/ui/helper_program.h"
#include "platform/ui/host_session.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_system.h"
#include "standins/worldclock/home_city_dialog.h"

namespace {

constexpr int kUsageExitCode = 2;

struct Options {
    ui::HostSessionOptions session;
    std::optional<std::string> deviceRoot;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    options.session.title = "World Clock";
    // Without a scale of its own: that of the window it was started from, else the largest that fits.
    options.session.scale = host::kFitWindowScale;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.session.headless = true;
        } else if (std::strcmp(argv[i], "--script") == 0 && hasValue) {
            options.session.scriptPath = argv[++i];
        } else if (std::strcmp(argv[i], "--scale") == 0 && hasValue) {
            options.session.scale = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--device-root") == 0 && hasValue) {
            options.deviceRoot = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

static int RunProgram(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: worldclock [--headless] [--scale N] [--script FILE] [--device-root DIR]\n";
        return kUsageExitCode;
    }
    platform::Result<std::filesystem::path> root = platform::ResolveMachineRootFolder(
        platform::MachineKind::Device, options->deviceRoot, platform::ProcessEnvironment());
    if (!root) {
        std::cerr << "worldclock: no device folder: " << root.status.message << "\n";
        return kUsageExitCode;
    }
    std::error_code error;
    std::filesystem::create_directories(*root, error);
    if (error) {
        std::cerr << "worldclock: cannot make the device folder " << *root << ": " << error.message() << "\n";
        return kUsageExitCode;
    }
    platform::Registry registry = platform::Registry::Open(*root / platform::kRegistryFileName);

    std::string sessionError;
    auto session = ui::HostSession::Open(options->session, &sessionError);
    if (!session) {
        std::cerr << "worldclock: " << sessionError << "\n";
        return kUsageExitCode;
    }
    ui::WindowSystem system(session->Clock());
    session->Attach(system);
    const platform::SystemColours deviceColours = platform::ReadDeviceSystemColours(*root);
    ui::PaintWithDeviceColours(system, deviceColours);
    ui::Shell shell(system);
    if (!registry.LoadProblem().empty()) {
        std::cerr << "worldclock: " << registry.LoadProblem() << "\n";
        ui::MessageBox(nullptr, registry.LoadProblem(), "", ui::kMbOk | ui::kMbIconExclamation);
    }
    HomeCityDialog dialog(registry);
    dialog.DoModal();
    ui::ReturnToStarter({*root, platform::MachineKind::Device});
    return session->ExitCode(0);
}

int main(int argc, char** argv) {
    return platform::RunWithinMemory("worldclock", [&] { return RunProgram(argc, argv); });
}
