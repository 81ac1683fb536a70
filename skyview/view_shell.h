#pragma once
#include <functional>

// What the sky view asks of the shell around its window. The window that owns the
// view fills these in; any left empty is simply not asked (a frame rendered to a file
// has no taskbar and no cursor).
struct ViewShellRequests {
    // Hides the taskbar and the input-panel button for the main window.
    std::function<void()> hideTaskbarAndInputPanel;
    // Shows the wait cursor, and puts back the cursor it replaced.
    std::function<void()> showWaitCursor;
    std::function<void()> restoreCursor;
    // Sets the command bar's check buttons from the switches and the clock.
    std::function<void()> refreshCommandBar;
};

// The wait cursor for as long as this object lives, when `wanted` (the hourglassCursor switch).
class WaitCursor {
public:
    WaitCursor(const ViewShellRequests& shell, bool wanted)
        : shell_(shell), shown_(wanted && shell.showWaitCursor != nullptr) {
        if (shown_) shell_.showWaitCursor();
    }
    ~WaitCursor() {
        if (shown_ && shell_.restoreCursor) shell_.restoreCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    const ViewShellRequests& shell_;
    bool shown_;
};
