#pragma once
#include "platform/ui/document.h"
#include "shell/app_context.h"

// How often the frame looks for requests from outside its windows: another start of the
// program, or the host asking it to end.
inline constexpr int kOutsideRequestTimer = 100;
inline constexpr int kOutsideRequestPeriodMs = 200;

// The main frame: menu 128 and the command bar with its five buttons, over the whole
// screen (taskbar strip included), with the Help command and the accelerator keys.
class CMainFrame : public ui::Frame {
public:
    explicit CMainFrame(AppContext& app) : app_(app) {}
    std::string ClassName() const override { return "CMainFrame"; }

    // Another start asked for this program: the frame and the host's window come to the front.
    void ComeToFront();

protected:
    bool OnCreateFrame() override;
    bool OnFrameCommand(int id) override;
    void OnTimer(int id) override;
    // Keys that reach the frame while the view lacks the focus are the view's.
    void OnKeyDown(int key, bool shift) override;
    void OnKeyUp(int key, bool shift) override;

private:
    void EndProgram();

    AppContext& app_;
};

// Starts the device's help viewer at the table of contents; nothing is reported when it
// cannot be started.
void StartHelpViewer(const AppContext& app);
