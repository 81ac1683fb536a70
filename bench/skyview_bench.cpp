// The cost of a sky frame with every layer on, and of one clock tick that follows
// the Moon, beside the floor of any frame: filling the off-screen surface and
// copying it to the window. Beside them the CPU time (user and system) of whole
// runs of the program: rendering one chart to a PNG file, and starting in a window
// (on an Xvfb display the benchmark starts) until the first frame is shown.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device_provisioning.h"
#include "platform/gfx/gfx.h"
#include "platform/system/random.h"
#include "settings/settings.h"
#include "skyview/catalogue_update.h"
#include "skyview/centre_on_body.h"
#include "skyview/present.h"
#include "skyview/sky_view.h"
#include "skyview/view_operations.h"
#include "skyview/view_startup.h"

namespace {

constexpr int kScreenWidth = 240, kScreenHeight = 320;
// The clock's step at its start-up parameters: 5 units of seconds, in days.
constexpr double kClockStepDays = 5.0 / 86400.0;

// A temporary device root for the length of one benchmark.
struct TemporaryDevice {
    std::filesystem::path folder;
    TemporaryDevice() {
        std::string pattern = (std::filesystem::temp_directory_path() / "noctaris-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~TemporaryDevice() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

struct Window {
    gfx::Handle bitmap = gfx::CreateBitmap(kScreenWidth, kScreenHeight);
    gfx::Handle dc = gfx::CreateMemoryDc();
    Window() { gfx::Select(dc, bitmap); }
    ~Window() {
        gfx::DeleteDc(dc);
        gfx::DeleteObject(bitmap);
    }
};

// A started view with every layer on, at London on an evening of January.
struct FullSky {
    TemporaryDevice device;
    platform::MachineRoot root{device.folder, platform::MachineKind::Device};
    Window window;
    Settings settings;
    SkyView view;

    explicit FullSky(const CivilDateTime& evening) {
        ProvisionDeviceRoot(root);
        ApplyDefaultSettings(settings);
        settings.latitude = 51.5;
        for (DisplayFlag flag :
             {DisplayFlag::showStars, DisplayFlag::smartStar, DisplayFlag::colourStars, DisplayFlag::showMilkyWay,
              DisplayFlag::showOutlines, DisplayFlag::showLabels, DisplayFlag::showEcliptic, DisplayFlag::showPlanets,
              DisplayFlag::showSunMoon, DisplayFlag::solidHorizon, DisplayFlag::showTrees, DisplayFlag::showSights,
              DisplayFlag::showCompassPoints, DisplayFlag::showTimeAndPosition, DisplayFlag::showGrid,
              DisplayFlag::showMessier, DisplayFlag::showGauge})
            settings.displayFlags[flag] = 1;
        settings.displayFlags[DisplayFlag::hideBelowHorizon] = 0;
        platform::Random random(1);
        ConstructSkyView(view, settings, window.dc, root, evening, random);
        InitialUpdate(view, settings);
        SetFieldScale(view.state, 0.6);
    }
    ~FullSky() { DestroySkyView(view); }
};

void FullSkyFrame(benchmark::State& benchState) {
    // Orion over the southern horizon, with several planets near.
    FullSky sky({2026, 1, 15, 21, 0, 0});
    SetCentre(sky.view.state, 25.0, 160.0);
    for (auto _ : benchState) {
        sky.view.state.needsRender = true;
        Present(sky.view, sky.settings, sky.window.dc);
    }
}
BENCHMARK(FullSkyFrame)->Unit(benchmark::kMicrosecond);

// One tick of the update clock locked on the Moon: the step, every position
// recomputed, the view centred on the Moon again, the frame rendered and shown.
void MoonLockedTick(benchmark::State& benchState) {
    // The Moon high in the south-west, in Taurus beside the Pleiades.
    FullSky sky({2026, 1, 27, 21, 0, 0});
    for (auto _ : benchState) {
        sky.view.scene.time.localJulianDate += kClockStepDays;
        RecomputePositions(sky.view.scene, sky.settings);
        CentreOnBody(sky.view.state, sky.view.scene.bodies, static_cast<int>(BodyId::Moon));
        Present(sky.view, sky.settings, sky.window.dc);
    }
}
BENCHMARK(MoonLockedTick)->Unit(benchmark::kMicrosecond);

void FrameFloor(benchmark::State& benchState) {
    Window window;
    const gfx::Handle offscreen = gfx::CreateBitmap(kScreenWidth + 1, kScreenHeight);
    const gfx::Handle offscreenDc = gfx::CreateMemoryDc();
    gfx::Select(offscreenDc, offscreen);
    const gfx::Handle brush = gfx::CreateBrush(gfx::Rgb(0, 0, 128));
    for (auto _ : benchState) {
        gfx::FillRect(offscreenDc, {0, 0, kScreenWidth + 1, kScreenHeight}, brush);
        gfx::BlockCopy(window.dc, 0, 0, kScreenWidth + 1, kScreenHeight, offscreenDc, 0, 0, gfx::SRCCOPY);
    }
    gfx::DeleteObject(brush);
    gfx::DeleteDc(offscreenDc);
    gfx::DeleteObject(offscreen);
}
BENCHMARK(FrameFloor)->Unit(benchmark::kMicrosecond);

extern "C" char** environ;

// Runs a program to its end with its output dropped; the CPU seconds it used, or a
// negative number when it could not start or did not succeed.
double ProgramCpuSeconds(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
    for (const std::string& entry : extraEnvironment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    do waited = wait4(child, &status, 0, &usage);
    while (waited < 0 && errno == EINTR);
    if (waited != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The runs of one benchmark, each timed by the CPU the program used.
void TimeProgramRuns(benchmark::State& benchState, const std::vector<std::string>& args,
                     const std::vector<std::string>& extraEnvironment = {}) {
    for (auto _ : benchState) {
        const double cpu = ProgramCpuSeconds(args, extraEnvironment);
        if (cpu < 0.0) {
            benchState.SkipWithError(("the run of " + args.front() + " failed").c_str());
            return;
        }
        benchState.SetIterationTime(cpu);
    }
}

void RenderProcess(benchmark::State& benchState) {
    TemporaryDevice device;
    TimeProgramRuns(benchState, {NOCTARIS_PROGRAM, "--device-root", device.folder.string(), "--clock",
                                 "2026-01-15 21:00:00", "--render", (device.folder / "chart.png").string()});
}
BENCHMARK(RenderProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

bool AcceptsConnections(const std::string& socketPath) {
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    if (client < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool connected = connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return connected;
}

// An Xvfb display for the length of one benchmark, on the first free number.
struct VirtualDisplay {
    pid_t server = 0;
    std::string name;
    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        const std::string readyFd = std::to_string(ready[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", readyFd, "-nolisten", "tcp", "-noreset", "-screen", "0",
                                         "800x600x24"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        if (posix_spawnp(&server, argv[0], &actions, nullptr, argv.data(), environ) != 0) server = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        // The server writes its display number once it accepts clients, and then a newline in a
        // write of its own: a pipe closed before the newline arrives ends the server.
        char number[16] = {};
        size_t got = 0;
        while (server != 0 && got < sizeof number - 1 && std::strchr(number, '\n') == nullptr) {
            const ssize_t part = read(ready[0], number + got, sizeof number - 1 - got);
            if (part <= 0) break;
            got += static_cast<size_t>(part);
        }
        close(ready[0]);
        if (got == 0) return;
        // The number may come before the server takes connections on its socket: wait
        // for the socket (a few seconds at most).
        const int display = std::atoi(number);
        const std::string socketPath = "/tmp/.X11-unix/X" + std::to_string(display);
        for (int attempt = 0; attempt < 200 && name.empty(); ++attempt) {
            if (AcceptsConnections(socketPath))
                name = ":" + std::to_string(display);
            else
                usleep(50'000);
        }
    }
    ~VirtualDisplay() {
        if (server == 0) return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
};

void FirstFrameInWindow(benchmark::State& benchState) {
    VirtualDisplay display;
    if (display.name.empty()) {
        benchState.SkipWithError("Xvfb could not be started");
        return;
    }
    TemporaryDevice device;
    // A script that has nothing to do ends the program once it shows its first frame.
    const std::filesystem::path script = device.folder / "first-frame.script";
    std::ofstream(script) << "# nothing to do: quit at the first frame\n";
    TimeProgramRuns(benchState,
                    {NOCTARIS_PROGRAM, "--device-root", device.folder.string(), "--clock", "2026-01-15 21:00:00",
                     "--scale", "1", "--script", script.string()},
                    {"DISPLAY=" + display.name});
}
BENCHMARK(FirstFrameInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
