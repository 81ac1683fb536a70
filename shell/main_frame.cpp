/*
 * Creates the main frame: it sets up the command bar, covers the taskbar strip, and installs the
 * tooltips, the accelerators and the outside-request timer. Each tick of that timer brings the
 * program to the front on a show request, or ends it on a termination request by cancelling modal
 * dialogs and sending the exit command. Help starts a separate viewer process, and keys that reach
 * the frame are handed to the view.
 */
#include "shell/main_frame.h"

#include "platform/system/process.h"
#include "platform/ui/dialog.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/shell.h"
#include "platform/ui/shell_metrics.h"
#include "platform/ui/window_system.h"
#include "resources/handheld/resource_ids.h"
#include "shell/frame_resources.h"
#include "shell/noctaris_view.h"
#include "shell/termination_signals.h"

namespace {

constexpr std::string_view kHelpCommandLine = "PegHelp.exe NX2000.htp#Main_Contents";

// Closes every open dialog and message box, innermost first, as if cancelled.
void CancelOpenDialogs(ui::WindowSystem& system) {
    const std::vector<ui::Window*> tops = system.TopLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        auto* dialog = dynamic_cast<ui::Dialog*>(*it);
        // Only dialogs running modally are ended; a child such as the magnitude legend stays.
        if (dialog && dialog->IsRunningModal()) dialog->EndDialog(ui::kIdCancel);
    }
}

}  // namespace

void StartHelpViewer(const AppContext& app) {
    platform::ProcessLaunch launch{std::string(kHelpCommandLine),
                                   {{"NOCTARIS_DEVICE_ROOT", app.device.hostFolder.string()}}};
    // Headless runs pass the flag on, so the viewer runs without a window too.
    if (app.headless) launch.environment.emplace_back("NOCTARIS_HEADLESS", "1");
    platform::Result<platform::Process> viewer = platform::StartProcess(app.standIns, app.device, launch);
    if (viewer) platform::ReleaseProcess(*viewer);
}

bool CMainFrame::OnCreateFrame() {
    ui::CommandBar* bar = GetCommandBar();
    // Any failing step returns false, and the frame is not created.
    if (!bar->AddBitmap(System().LoadBitmapResource(kBitmapCommandBar), kCommandBarImageCount)) return false;
    if (!bar->AddButtons(CommandBarButtons())) return false;
    if (!bar->AddAdornments()) return false;
    // Over the taskbar strip too: the frame reaches from the top of the screen.
    const ui::Rect r = WindowRect();
    if (ui::Shell* shell = ui::Shell::Current()) shell->FullScreen(this, ui::kHideTaskbar);
    Move(ui::Rect{r.left, r.top - ui::kTaskbarHeightPx, r.right, r.bottom});
    bar->SetToolTips(CommandBarTooltips());
    SetAccelerators(MainAccelerators());
    SetTimer(kOutsideRequestTimer, kOutsideRequestPeriodMs);
    return true;
}

bool CMainFrame::OnFrameCommand(int id) {
    // Every other id is left unhandled here.
    if (id != kCmdHelp) return false;
    StartHelpViewer(app_);
    return true;
}

void CMainFrame::ComeToFront() {
    // In its current state: an open dialog stays in front of the frame.
    ui::Window* active = System().ActiveWindow();
    // With a dialog active, its top-level window comes forward; with none, the frame does.
    System().BringToFront(active ? active->TopLevel() : this);
    // There is no host port in some sessions, and then only the windows are raised.
    if (ui::HostPort* host = System().Host()) host->Raise();
}

void CMainFrame::EndProgram() {
    // The timer stops first, so no later tick runs EndProgram again while dialogs close.
    KillTimer(kOutsideRequestTimer);
    ui::WindowSystem& system = System();
    CancelOpenDialogs(system);
    // The exit id passes through CNoctarisProApp::OnCommand to the base application's handler.
    if (ui::Application* application = ui::Application::Current()) application->OnCommand(ui::kCmdAppExit);
}

void CMainFrame::OnTimer(int id) {
    if (id != kOutsideRequestTimer) return;
    // The instance is null when this run could not claim the single-copy lock, and then show
    // requests are not polled.
    if (app_.instance && app_.instance->TakeShowRequest()) ComeToFront();
    if (TerminationRequested()) EndProgram();
}

void CMainFrame::OnKeyDown(int key, bool shift) {
    // The shift flag is not passed on; a key is dropped when the frame's view is not a
    // CNoctarisProView.
    if (auto* view = dynamic_cast<CNoctarisProView*>(GetView())) view->HandleKeyDown(key);
}

void CMainFrame::OnKeyUp(int key, bool shift) {
    if (auto* view = dynamic_cast<CNoctarisProView*>(GetView())) view->HandleKeyUp(key);
}
