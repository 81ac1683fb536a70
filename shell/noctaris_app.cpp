#include "shell/noctaris_app.h"

#include <filesystem>
#include <iostream>

#include "engine/device_provisioning.h"
#include "platform/gfx/gfx.h"
#include "platform/host/device_window.h"
#include "platform/system/atomic_file.h"
#include "platform/system/file_system.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/helper_program.h"
#include "platform/ui/host_session.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_system.h"
#include "settings/settings.h"
#include "settings/settings_record.h"
#include "shell/about_box.h"
#include "shell/command_line.h"
#include "shell/frame_resources.h"
#include "shell/gps_startup.h"
#include "shell/main_frame.h"
#include "shell/noctaris_doc.h"
#include "shell/noctaris_view.h"
#include "shell/scope_control.h"
#include "shell/termination_signals.h"
#include "skyview/red_screen.h"

namespace {

constexpr std::string_view kApplicationName = "Noctaris";
constexpr std::string_view kWindowTitle = "NoctarisPro";
constexpr int kRecentFileCount = 4;
// How long --telescope waits for the mount's first report.
constexpr int kStartupMountWaitMs = 5000;
constexpr gfx::Colour kDialogBackground = gfx::Rgb(0, 0, 0);
constexpr gfx::Colour kDialogText = gfx::Rgb(192, 220, 255);
// The device programs this one starts, built next to it.
constexpr std::string_view kHelpViewerName = "PegHelp.exe";
constexpr std::string_view kHelpViewerProgram = "peghelp";
constexpr std::string_view kWorldClockName = "clock.exe";
constexpr std::string_view kWorldClockProgram = "worldclock";
constexpr std::string_view kDocumentsFolder = "\\My Documents";
// Scripted runs repeat exactly: the tips and the trees come from a fixed seed.
constexpr uint64_t kScriptedRandomSeed = 1;

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : self.parent_path();
}

// The device's clock: from --clock, or the host's time. Without a window it runs with the
// window system's virtual clock, so a script's waits move it too.
platform::DeviceClock DeviceClockFor(const CommandLine& commandLine, ui::WindowSystem& system) {
    const platform::MonotonicMilliseconds windowClock = [&system] {
        return static_cast<std::int64_t>(system.Clock().NowMs());
    };
    if (commandLine.clock) return platform::DeviceClock::RunningFrom(*commandLine.clock, windowClock);
    if (commandLine.headless) return platform::DeviceClock::RunningFrom(platform::HostLocalReading(), windowClock);
    return platform::DeviceClock::FollowingHost();
}

std::optional<CommandLineDocument> ReadCommandLineDocument(const CommandLine& commandLine) {
    if (!commandLine.documentPath) return std::nullopt;
    const std::filesystem::path file(*commandLine.documentPath);
    platform::Result<std::string> bytes = platform::ReadHostFile(file, kSettingsRecordSize);
    if (!bytes) return std::nullopt;
    return CommandLineDocument{file.filename().string(), std::move(*bytes)};
}

// A device as its user finds it: the star catalogue in \\Windows, and a folder for documents,
// where the file dialogs open.
platform::Status ProvisionDevice(const platform::MachineRoot& device) {
    if (platform::Status provisioned = ProvisionDeviceRoot(device); !provisioned) return provisioned;
    if (platform::FolderExists(device, kDocumentsFolder)) return platform::Status::Success();
    return platform::CreateFolder(device, kDocumentsFolder);
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

CNoctarisProApp::CNoctarisProApp(AppContext& app, std::optional<CommandLineDocument> document)
    : ui::Application(std::string(kApplicationName)), app_(app), document_(std::move(document)) {}

CNoctarisProApp::~CNoctarisProApp() = default;

CMainFrame* CNoctarisProApp::Frame() const { return dynamic_cast<CMainFrame*>(MainFrame()); }

bool CNoctarisProApp::InitInstance() {
    ui::WindowSystem& system = *ui::WindowSystem::Current();
    system.SetBitmapLoader([this](int id) { return bitmaps_.Load(id); });
    system.SetDialogColours(kDialogBackground, kDialogText);
    registry_ = platform::Registry::Open(app_.device.hostFolder / platform::kRegistryFileName);
    SetRegistry(&registry_);
    SetMachine(app_.device);
    LoadStdProfileSettings(kRecentFileCount);
    // Only one copy runs per device: RunApplication settled that before any window opened.

    ui::DocumentTemplate docTemplate;
    docTemplate.resourceString = std::string(kDocumentTemplateString);
    docTemplate.menus = MainMenus();
    docTemplate.makeDocument = [this] {
        auto document = std::make_unique<CNoctarisProDoc>(app_.settings);
        doc_ = document.get();
        return document;
    };
    docTemplate.makeFrame = [this] { return std::make_unique<CMainFrame>(app_); };
    docTemplate.makeView = [this] {
        auto view = std::make_unique<CNoctarisProView>(app_);
        view_ = view.get();
        if (doc_) doc_->SetCivil(&view->Sky().scene.civil);
        return view;
    };
    AddDocTemplate(std::move(docTemplate));

    const bool opened = document_ ? ProcessForeignDocument(system, document_->title, document_->bytes)
                                  : ProcessShellCommand(system, std::nullopt);
    if (!opened) return false;
    MainFrame()->Show(true);
    MainFrame()->Invalidate();
    // Installed applications, the home city and the recent files live there: the user must know.
    if (!registry_.LoadProblem().empty()) {
        std::cerr << "noctaris: " << registry_.LoadProblem() << "\n";
        ui::MessageBox(MainFrame(), registry_.LoadProblem(), "", ui::kMbOk | ui::kMbIconExclamation);
    }
    return true;
}

bool CNoctarisProApp::OnCommand(int id) {
    if (id != ui::kCmdAppAbout || !view_) return ui::Application::OnCommand(id);
    AboutBox about(MainFrame(), app_.settings, app_.random, view_->StarDataStatus());
    about.DoModal();
    if (view_->IsCreated()) view_->PresentNow();
    return true;
}

int RunApplication(const CommandLine& commandLine, Settings& settings) {
    const platform::Result<std::filesystem::path> folder = platform::ResolveMachineRootFolder(
        platform::MachineKind::Device, commandLine.deviceRoot, platform::ProcessEnvironment());
    if (!folder) {
        std::cerr << "noctaris: " << folder.status.message << "\n";
        return kFailureExitCode;
    }
    const platform::MachineRoot device{*folder, platform::MachineKind::Device};
    platform::Result<std::unique_ptr<platform::RunningInstance>> instance =
        platform::RunningInstance::Claim(device, kApplicationName);
    if (!instance && instance.status.code == platform::StatusCode::AlreadyExists) {
        // The running copy comes to the front, in its current state; this one ends quietly.
        platform::AskRunningInstanceToShow(device, kApplicationName);
        return 0;
    }
    // The help viewer and the world clock hand the front back to this program when they close.
    if (instance) ui::AnnounceStarter(kApplicationName);
    if (const platform::Status provisioned = ProvisionDevice(device); !provisioned) {
        std::cerr << "noctaris: " << provisioned.message << "\n";
        return kFailureExitCode;
    }
    const std::optional<CommandLineDocument> document = ReadCommandLineDocument(commandLine);
    if (commandLine.documentPath && !document) {
        std::cerr << "noctaris: cannot read " << *commandLine.documentPath << "\n";
        return kFailureExitCode;
    }

    ui::HostSessionOptions options;
    options.headless = commandLine.headless;
    options.scale = commandLine.scale.value_or(host::kFitWindowScale);
    options.scriptPath = commandLine.scriptPath.value_or("");
    options.title = std::string(kWindowTitle);
    InstallTerminationHandlers();
    std::string error;
    std::unique_ptr<ui::HostSession> session = ui::HostSession::Open(options, &error);
    if (!session) {
        std::cerr << "noctaris: " << error << "\n";
        return kFailureExitCode;
    }
    ui::WindowSystem system(session->Clock());
    session->Attach(system);
    // Red mode reaches every pixel of the screen: the dialogs, menus and bars as well.
    system.SetScreenFilter([&settings](gfx::Surface& screen) {
        if (IsRedModeOn(settings)) MapToRedShades(screen);
    });
    ui::Shell shell(system);
    ScopeControl scope(system);
    if (commandLine.telescope) {
        // A script that follows the start can rely on the mount: it answers now, or the run ends.
        scope.Connect(*commandLine.telescope, true);
        std::string problem;
        if (!scope.WaitForMount(kStartupMountWaitMs, problem)) {
            std::cerr << "noctaris: --telescope: " << problem << "\n";
            return kFieldHardwareExitCode;
        }
    }

    AppContext app{settings,
                   device,
                   DeviceClockFor(commandLine, system),
                   commandLine.scriptPath ? platform::Random(kScriptedRandomSeed) : platform::Random::SeededFromHost(),
                   {{std::string(kHelpViewerName), ProgramFolder() / kHelpViewerProgram},
                    {std::string(kWorldClockName), ProgramFolder() / kWorldClockProgram}},
                   {},
                   commandLine.headless,
                   instance ? instance->get() : nullptr,
                   {commandLine.assignments, commandLine.centre, commandLine.fieldScale},
                   &scope,
                   commandLine.gps};
    shell.SetClockText([&app] {
        const platform::ClockReading now = app.clock.Now();
        return TwoDigits(now.hour) + ":" + TwoDigits(now.minute);
    });
    CNoctarisProApp application(app, document);
    const int code = application.Run(system);
    return session->ExitCode(code);
}
