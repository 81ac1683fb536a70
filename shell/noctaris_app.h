#pragma once
#include <optional>
#include <string>

#include "platform/system/registry.h"
#include "platform/ui/document.h"
#include "shell/app_context.h"
#include "shell/loaded_bitmaps.h"

class CNoctarisProDoc;
class CNoctarisProView;
class CMainFrame;

// A document named on the command line: a host file, read before the program starts.
struct CommandLineDocument {
    std::string title;  // the file's name
    std::string bytes;
};

// The application object "Noctaris": dialog colours, the recent-file list, the document
// template from string 128 with the frame, document and view, the command line's
// document, and the About box.
class CNoctarisProApp : public ui::Application {
public:
    CNoctarisProApp(AppContext& app, std::optional<CommandLineDocument> document);
    ~CNoctarisProApp() override;

    bool InitInstance() override;
    bool OnCommand(int id) override;

    CNoctarisProView* View() const { return view_; }
    CMainFrame* Frame() const;

private:
    AppContext& app_;
    std::optional<CommandLineDocument> document_;
    platform::Registry registry_;
    LoadedBitmaps bitmaps_;
    CNoctarisProDoc* doc_ = nullptr;
    CNoctarisProView* view_ = nullptr;
};

struct CommandLine;
struct Settings;

// noctaris without a mode: the program in its window (or headless), driven by the user
// or by --script, until it ends. A second start on the same device asks the running one
// to come to the front and ends at once. Returns the exit code.
int RunApplication(const CommandLine& commandLine, Settings& settings);
