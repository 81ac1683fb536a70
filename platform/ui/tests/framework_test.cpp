// The single-document framework driven by scripts: menus with check marks, command
// routing, the file dialog over \My Documents, the recent-file list, file errors.
#include "platform/ui/document.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/system/file_system.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"
#include "platform/ui/tests/ui_test_support.h"

namespace ui {
namespace {

// The scripts send these ids by number: "command 32781" reaches the view's start/stop toggle and
// "command 32791" the frame's Orrery Mode toggle.
constexpr int kCmdStartStop = 32781;
constexpr int kCmdOrrery = 32791;
constexpr int kCmdSpoil = 40000;  // the test view's way to change the document

// A document of one line of text; anything not starting with "NXS:" is refused.
class TextDocument : public Document {
 public:
  // A fresh document holds "empty"; the unreadable-file test checks that this default survives a
  // refused open.
  std::string text = "empty";
  bool ReadFrom(const std::string& bytes) override {
    // rfind with start position 0 can only match at the front, so this is a prefix check.
    // "garbage" fails here and leaves text as it was, which the failure tests rely on.
    if (bytes.rfind("NXS:", 0) != 0) return false;
    // Drops the four prefix bytes, so "NXS:Vega" becomes "Vega". WriteTo puts the prefix back, so
    // a save followed by an open gives the same text.
    text = bytes.substr(4);
    return true;
  }
  std::string WriteTo() const override { return "NXS:" + text; }
};

// Test view. kCmdSpoil changes the document's text, kCmdStartStop flips running, the update
// handler shows running as the menu check mark, and OnInitialUpdate is counted.
class ClockView : public View {
 public:
  bool running = false;
  int initialUpdates = 0;
  bool OnCommand(int id, int, WindowHandle) override {
    if (id == kCmdSpoil) {
      // The unchecked cast holds because every template that builds this view also builds a
      // TextDocument.
      static_cast<TextDocument*>(GetDocument())->text = "changed";
      return true;
    }
    // Any other id gets false, so routing can offer it elsewhere; the menu test shows kCmdOrrery
    // still reaching the frame.
    if (id != kCmdStartStop) return false;
    running = !running;
    return true;
  }
  bool OnUpdateCommand(CommandState& state) override {
    // Only the start/stop entry is claimed here, so the Orrery Mode check mark has to come from
    // the frame's update handler.
    if (state.id != kCmdStartStop) return false;
    state.Check(running);
    return true;
  }
  // The foreign-document test expects 2 here: one update at startup and one after
  // ProcessForeignDocument loads a new document.
  void OnInitialUpdate() override { ++initialUpdates; }
};

// Frame-level counterpart of ClockView: it owns the Orrery Mode toggle and its check mark.
class OrreryFrame : public Frame {
 public:
  bool orrery = false;

 protected:
  bool OnFrameCommand(int id) override {
    if (id != kCmdOrrery) return false;
    orrery = !orrery;
    return true;
  }
  bool OnFrameUpdateCommand(CommandState& state) override {
    if (state.id != kCmdOrrery) return false;
    state.Check(orrery);
    return true;
  }
};

// One template binds the resource string, the menus and the three factories; InitInstance then
// starts through ProcessShellCommand, with or without startFile.
class TestApp : public Application {
 public:
  TestApp() : Application("Noctaris") {}
  bool InitInstance() override {
    // The 4 matches RecentFiles("Noctaris", 4), which the tests use to read back the stored list.
    LoadStdProfileSettings(4);
    DocumentTemplate t;
    // Seven newline-separated fields, the same string DocumentStringsTest parses. "MyHouse"
    // becomes the title of a new document, and ".nxs" is added to a typed name, so "summer" is
    // saved as summer.nxs.
    t.resourceString = "Noctaris\nMyHouse\nNX1\n*.nxs\n.nxs\nNX.Document\nNX Document";
    // The single "Recent File" entry stands for the list: after one save, the File menu shows "1
    // summer" in its place.
    t.menus = {
        Menu{"File", {MenuCommand("Open...", kCmdFileOpen), MenuCommand("Save", kCmdFileSave),
                      MenuCommand("Save As...", kCmdFileSaveAs), MenuSeparator(),
                      MenuCommand("Recent File", kCmdRecentFile1), MenuSeparator(), MenuCommand("Exit", kCmdAppExit)}},
        Menu{"Tools", {MenuSubmenu("Time Controls", {MenuCommand("Start/Stop Clock", kCmdStartStop)}),
                       MenuCommand("Orrery Mode", kCmdOrrery)}},
    };
    t.makeDocument = [] { return std::make_unique<TextDocument>(); };
    t.makeFrame = [] { return std::make_unique<OrreryFrame>(); };
    t.makeView = [] { return std::make_unique<ClockView>(); };
    AddDocTemplate(std::move(t));
    // With startFile empty a new document is made. With a path, that file is opened, and false
    // comes back if it cannot be read.
    return ProcessShellCommand(*WindowSystem::Current(), startFile);
  }
  std::optional<std::string> startFile;
};

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name uses the process id and the test name, so parallel runs and separate tests
    // never share files or the registry file. TearDown deletes the folder.
    root_ = std::filesystem::temp_directory_path() /
            ("ui_framework_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Machine paths in these tests all start with \My Documents, so that folder must exist under
    // the host folder before anything is saved.
    std::filesystem::create_directories(root_ / "My Documents");
    machine_.hostFolder = root_;
    // The registry is kept in a text file under root_. Tests open the same file again to see what
    // was written.
    registry_ = platform::Registry::Open(root_ / "registry.txt");
    // Both setters run before InitInstance, which each test calls itself.
    app_.SetRegistry(&registry_);
    app_.SetMachine(machine_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Screen point of a menu title on the frame's command bar.
  std::string MenuTitlePoint(int index) {
    // Rect centre in bar client coordinates, moved to screen coordinates and written as "x y" for
    // a script tap line. A title rect of {0, 0, 40, 26} gives 20 13 plus the bar's screen offset.
    CommandBar* bar = app_.MainFrame()->GetCommandBar();
    Rect r = bar->MenuTitleRect(index);
    Point p = bar->ClientToScreen(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return std::to_string(p.x) + " " + std::to_string(p.y);
  }

  std::filesystem::path root_;
  platform::MachineRoot machine_;
  platform::Registry registry_;
  // Members are built in declaration order, so the scripted system exists before app_ and is
  // destroyed after it.
  testing::ScriptedSystem s_;
  TestApp app_;
};

TEST_F(FrameworkTest, MenuCheckMarksFollowTheUpdateHandlersOfViewAndFrame) {
  ASSERT_TRUE(app_.InitInstance());
  Shell shell(s_.System());
  // Index 1 is the second menu of the template, Tools.
  std::string tools = MenuTitlePoint(1);
  // The Tools menu lies above the bar: "Time Controls" is its first entry (18 px rows).
  s_.Drive("tap " + tools + "\nexpect-text Orrery Mode\ntap 5 100\n"
           "command 32781\ncommand 32791\n"
           "tap " + tools + "\nexpect-text Orrery Mode [checked]\n"
           "dump\n");
  // The dump stream is set before any loop runs, so the script's dump line writes here even though
  // Drive came first.
  std::ostringstream dump;
  s_.Runner().SetDumpStream(&dump);
  s_.System().RunLoop([] { return false; });
  EXPECT_FALSE(s_.Runner().Failed()) << s_.Runner().Error();
  auto* view = static_cast<ClockView*>(app_.MainFrame()->GetView());
  EXPECT_TRUE(view->running);
  // The last tap left Tools open, so OpenPopup returns it rather than null.
  MenuPopup* menu = app_.MainFrame()->GetCommandBar()->OpenPopup();
  ASSERT_NE(menu, nullptr);
  // Entry 0 of Tools opens "Time Controls". Its only entry must show the check, because the
  // script's command 32781 set running.
  menu->Choose(0);  // the submenu
  ASSERT_NE(menu->OpenSubmenu(), nullptr);
  EXPECT_EQ(menu->OpenSubmenu()->VisibleText(), "Start/Stop Clock [checked]");
  // Checks only that the dump names the class of the open menu.
  EXPECT_NE(dump.str().find("\"class\": \"Menu\""), std::string::npos);
}

// Escape closes an open menu; a tap on another title opens that menu, on its own title
// closes it.
TEST_F(FrameworkTest, EscapeClosesTheMenuAndAnotherTitleOpensItsMenu) {
  ASSERT_TRUE(app_.InitInstance());
  Shell shell(s_.System());
  WindowSystem& system = s_.System();
  CommandBar* bar = app_.MainFrame()->GetCommandBar();
  // A full stylus down/up at the title centre. The second pump runs after the clock has moved on
  // 50 ms, so work the tap left for timers is done before the menu state is read.
  auto tap = [&](int title) {
    const Rect r = bar->MenuTitleRect(title);
    const Point p = bar->ClientToScreen(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    system.InjectStylus(StylusAction::Down, p);
    system.InjectStylus(StylusAction::Up, p);
    system.PumpPending();
    s_.Clock().Advance(50);  // timers due meanwhile run
    system.PumpPending();
  };
  auto escape = [&] {
    system.InjectKey(key::kEscape, true, false, false);
    system.InjectKey(key::kEscape, false, false, false);
    system.PumpPending();
  };
  auto shown = [&] {
    MenuPopup* menu = bar->OpenPopup();
    // Seven characters are enough to tell the File popup ("Open...") from Tools ("Time Co").
    return menu ? menu->VisibleText().substr(0, 7) : std::string("closed");
  };
  tap(0);
  EXPECT_EQ(shown(), "Open...");
  escape();
  EXPECT_EQ(shown(), "closed");
  tap(0);
  // File is still open here; tapping Tools switches directly to Tools without a separate close.
  tap(1);
  EXPECT_EQ(shown(), "Time Co") << "another title opens its menu";
  tap(1);
  EXPECT_EQ(shown(), "closed") << "its own title closes it";
  tap(1);
  escape();
  EXPECT_EQ(shown(), "closed");
}

TEST_F(FrameworkTest, SaveAsOpenAndTheRecentFileList) {
  ASSERT_TRUE(app_.InitInstance());
  auto* doc = static_cast<TextDocument*>(app_.CurrentDocument());
  // "MyHouse" is the second field of the resource string.
  EXPECT_EQ(doc->Title(), "MyHouse");
  doc->text = "Vega";
  std::string file = MenuTitlePoint(0);
  // The first three lines save through the dialog's edit 1152, and the File menu then lists "1
  // summer". kCmdSpoil sets the text to "changed", and the last command opens the first list item
  // of control 1120.
  s_.Drive("command 57604\ntype 1152 summer\nok\n"
           "tap " + file + "\nexpect-text 1 summer\ntap 5 5\n"
           "command 40000\ncommand 57601\nselect 1120 0\nok\n");
  // Between the save and the open the document changes; opening brings "Vega" back.
  s_.System().RunLoop([] { return false; });
  EXPECT_FALSE(s_.Runner().Failed()) << s_.Runner().Error();
  auto bytes = platform::ReadWholeFile(machine_, "\\My Documents\\summer.nxs", 100);
  ASSERT_TRUE(bytes.ok());
  EXPECT_EQ(*bytes, "NXS:Vega");
  // "Vega" again, rather than "changed", shows that the open read the file back from disk.
  EXPECT_EQ(doc->text, "Vega");
  EXPECT_EQ(doc->PathName(), "\\My Documents\\summer.nxs");
  // The list survives in the registry for the next run.
  platform::Registry reread = platform::Registry::Open(root_ / "registry.txt");
  // Same name and size as the app uses, so Load sees the entries the app stored.
  RecentFiles recent("Noctaris", 4);
  recent.Load(reread);
  EXPECT_EQ(recent.Paths(), std::vector<std::string>{"\\My Documents\\summer.nxs"});
}

TEST_F(FrameworkTest, SaveAsAsksBeforeReplacingAFile) {
  // Both names exist beforehand, so each typed name runs into the replace question.
  for (const char* path : {"\\My Documents\\summer.nxs", "\\My Documents\\autumn.nxs"}) {
    ASSERT_TRUE(platform::WriteWholeFile(machine_, path, "NXS:old").ok());
  }
  ASSERT_TRUE(app_.InitInstance());
  auto* doc = static_cast<TextDocument*>(app_.CurrentDocument());
  doc->text = "Vega";
  // No keeps the file and the dialog open for another name; Yes replaces.
  s_.Drive("command 57604\ntype 1152 Summer\nok\n"
           "expect-text Summer.nxs already exists.\nexpect-text question\nanswer no\n"
           "type 1152 autumn\nok\nanswer yes\n");
  s_.System().RunLoop([] { return false; });
  EXPECT_FALSE(s_.Runner().Failed()) << s_.Runner().Error();
  auto read = [this](const char* path) {
    auto bytes = platform::ReadWholeFile(machine_, path, 100);
    return bytes.ok() ? *bytes : std::string("(unreadable)");
  };
  // The answer no left the first file with its old bytes.
  EXPECT_EQ(read("\\My Documents\\summer.nxs"), "NXS:old");
  EXPECT_EQ(read("\\My Documents\\autumn.nxs"), "NXS:Vega");
  EXPECT_EQ(doc->PathName(), "\\My Documents\\autumn.nxs");
}

TEST_F(FrameworkTest, AnUnreadableDocumentShowsTheMessageAndKeepsTheOpenOne) {
  // These bytes lack the "NXS:" prefix, so TextDocument::ReadFrom refuses them.
  ASSERT_TRUE(platform::WriteWholeFile(machine_, "\\My Documents\\broken.nxs", "garbage").ok());
  app_.startFile = "\\My Documents\\broken.nxs";
  // The script is set up before InitInstance, because the error box is answered inside the modal
  // loop that InitInstance runs.
  s_.Drive("expect-text Cannot open \"broken.nxs\"\nanswer ok\n");
  EXPECT_FALSE(app_.InitInstance());  // the command-line document could not be opened
  EXPECT_FALSE(s_.Runner().Failed()) << s_.Runner().Error();
  // After the failure, the current document still has TextDocument's default text.
  EXPECT_EQ(static_cast<TextDocument*>(app_.CurrentDocument())->text, "empty");
}

TEST_F(FrameworkTest, ADocumentFromOutsideTheMachineHasATitleButNoPath) {
  ASSERT_TRUE(app_.InitInstance());
  // The path lies outside the machine and the contents are handed in directly, so no file is read.
  ASSERT_TRUE(app_.ProcessForeignDocument(s_.System(), "/home/someone/winter.nxs", "NXS:Sirius"));
  auto* doc = static_cast<TextDocument*>(app_.CurrentDocument());
  EXPECT_EQ(doc->text, "Sirius");
  EXPECT_EQ(doc->Title(), "winter.nxs");
  // The title is the last path component, but the path itself is neither kept as PathName nor
  // added to the recent list.
  EXPECT_EQ(doc->PathName(), "") << "Save asks where to put it on the machine";
  EXPECT_TRUE(app_.RecentFilePaths().empty());
  EXPECT_EQ(static_cast<ClockView*>(app_.MainFrame()->GetView())->initialUpdates, 2);

  s_.Drive("expect-text Cannot open \"bad.nxs\"\nanswer ok\n");
  EXPECT_FALSE(app_.ProcessForeignDocument(s_.System(), "/tmp/bad.nxs", "garbage"));
  EXPECT_FALSE(s_.Runner().Failed()) << s_.Runner().Error();
  // A failed foreign load leaves the previously loaded document and its text in place.
  EXPECT_EQ(doc->text, "Sirius");
}

TEST_F(FrameworkTest, TheRecentFileListKeepsWhatOtherProgramsWroteToTheRegistry) {
  ASSERT_TRUE(app_.InitInstance());
  // Another program of the machine writes the registry file while this one runs.
  platform::Registry other = platform::Registry::Open(root_ / "registry.txt");
  ASSERT_TRUE(other.CreateKey(platform::RegistryRoot::CurrentUser, "Software\\Clock").ok());
  ASSERT_TRUE(other.SetValue(platform::RegistryRoot::CurrentUser, "Software\\Clock", "Home", std::string("Tokyo")).ok());
  s_.Drive("command 57604\ntype 1152 summer\nok\n");
  s_.System().RunLoop([] { return false; });
  EXPECT_FALSE(s_.Runner().Failed()) << s_.Runner().Error();
  platform::Registry reread = platform::Registry::Open(root_ / "registry.txt");
  EXPECT_TRUE(reread.QueryValue(platform::RegistryRoot::CurrentUser, "Software\\Clock", "Home").ok());
  RecentFiles recent("Noctaris", 4);
  recent.Load(reread);
  EXPECT_EQ(recent.Paths(), std::vector<std::string>{"\\My Documents\\summer.nxs"});
}

TEST_F(FrameworkTest, OpeningARecentFileMovesItsEntryToTheTopUnchanged) {
  ASSERT_TRUE(app_.InitInstance());
  static_cast<TextDocument*>(app_.CurrentDocument())->text = "Vega";
  // Two saves make the list [autumn, summer]; then the second entry, then the first.
  s_.Drive("command 57604\ntype 1152 summer\nok\ncommand 57604\ntype 1152 autumn\nok\n"
           "command 57617\ncommand 57616\n");
  s_.System().RunLoop([] { return false; });
  EXPECT_FALSE(s_.Runner().Failed()) << s_.Runner().Error();
  // Trace: the saves give [autumn, summer]. Opening entry 2 (summer) moves it up to [summer,
  // autumn], and opening entry 1 (summer again) keeps that order. The current document is summer.
  const std::vector<std::string> expected{"\\My Documents\\summer.nxs", "\\My Documents\\autumn.nxs"};
  EXPECT_EQ(app_.RecentFilePaths(), expected);
  EXPECT_EQ(app_.CurrentDocument()->PathName(), expected[0]);
  RecentFiles stored("Noctaris", 4);
  stored.Load(platform::Registry::Open(root_ / "registry.txt"));
  EXPECT_EQ(stored.Paths(), expected);
}

TEST(RecentFileList, KeepsFourNewestFirstWithoutDuplicates) {
  RecentFiles recent("Noctaris", 4);
  // Trace with a limit of 4: after a to e the list is [e, d, c, b]. "\C.NXS" matches "\c.nxs"
  // without regard to case, so c is dropped and the new spelling goes on top: [\C.NXS, e, d, b].
  for (const char* p : {"\\a.nxs", "\\b.nxs", "\\c.nxs", "\\d.nxs", "\\e.nxs", "\\C.NXS"}) recent.Add(p);
  EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"\\C.NXS", "\\e.nxs", "\\d.nxs", "\\b.nxs"}));
  // Menu text is the one-based position, then the file name without folder or extension.
  EXPECT_EQ(RecentFileMenuText(0, "\\My Documents\\MyHouse.nxs"), "1 MyHouse");
  // An entry of the list itself, handed back in, moves up whole.
  for (size_t i : {size_t{0}, size_t{2}}) {
    // The entry is copied first, because Add reorders the list that Paths() shows.
    std::string entry = recent.Paths()[i];
    recent.Add(recent.Paths()[i]);
    EXPECT_EQ(recent.Paths().front(), entry);
    // The size stays 4, so an entry handed back in never appears twice.
    EXPECT_EQ(recent.Paths().size(), 4u);
  }
}

TEST(DocumentStringsTest, SevenFieldsInOrder) {
  DocumentStrings s = ParseDocumentStrings("Noctaris\nMyHouse\nNX1\n*.nxs\n.nxs\nNX.Document\nNX Document");
  EXPECT_EQ(s.windowTitle, "Noctaris");
  EXPECT_EQ(s.documentName, "MyHouse");
  EXPECT_EQ(s.filter, "*.nxs");
  EXPECT_EQ(s.extension, ".nxs");
  EXPECT_EQ(s.registryFileTypeName, "NX Document");
  // A string with one field leaves every later field empty.
  EXPECT_EQ(ParseDocumentStrings("Only").extension, "");
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A frame that covers the taskbar strip, as the handheld program's main frame does.
class CoveringFrame : public Frame {
 protected:
  bool OnCreateFrame() override {
    Rect r = WindowRect();
    // Raises the top edge by 26 px. The frame ends at {0, 0, 240, 320}, so it was created with its
    // top at 26.
    Move(Rect{r.left, r.top - 26, r.right, r.bottom});
    return true;
  }
};

TEST(FrameLayout, BarAndViewFollowTheFrameWhenItCoversTheTaskbar) {
  testing::ScriptedSystem s;
  struct App : Application {
    App() : Application("Noctaris") {}
    bool InitInstance() override {
      DocumentTemplate t;
      t.resourceString = "Noctaris\nMyHouse";
      t.makeDocument = [] { return std::make_unique<Document>(); };
      t.makeFrame = [] { return std::make_unique<CoveringFrame>(); };
      t.makeView = [] { return std::make_unique<View>(); };
      AddDocTemplate(std::move(t));
      return ProcessShellCommand(*WindowSystem::Current(), std::nullopt);
    }
  } app;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.MainFrame()->WindowRect(), (Rect{0, 0, 240, 320}));
  // The view fills the space above the 26-pixel command bar: 320 - 26 = 294.
  EXPECT_EQ(app.MainFrame()->GetView()->WindowRect(), (Rect{0, 0, 240, 294}));
  EXPECT_EQ(app.MainFrame()->GetCommandBar()->WindowRect(), (Rect{0, 294, 240, 320}));
  // Top-level windows are found by their title, which is the template's window-title field.
  EXPECT_EQ(s.System().FindTopLevel("Noctaris"), app.MainFrame());
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class KeyedFrame : public Frame {
 public:
  std::vector<int> commands;

 protected:
  bool OnCreateFrame() override {
    // The second field is the Control requirement, since "key n ctrl" triggers kCmdFileNew and
    // plain "key n" does not. F1 needs no modifier.
    SetAccelerators({{'N', true, false, kCmdFileNew}, {key::kF1, false, false, 57670}});
    return true;
  }
  bool OnFrameCommand(int id) override {
    commands.push_back(id);
    if (id == kCmdAppAbout) MessageBox(this, "Noctaris 2000", "About", kMbOk);
    // Returning false for kCmdFileNew lets it go on to App::OnCommand, which counts it.
    return id != kCmdFileNew;  // new goes on to the application
  }
};

TEST(FrameAccelerators, KeysSendTheirCommandsOnlyWhileTheFrameIsActive) {
  testing::ScriptedSystem s;
  struct App : Application {
    App() : Application("Noctaris") {}
    int news = 0;
    bool InitInstance() override {
      DocumentTemplate t;
      t.resourceString = "Noctaris\nMyHouse";
      t.makeDocument = [] { return std::make_unique<Document>(); };
      t.makeFrame = [] { return std::make_unique<KeyedFrame>(); };
      t.makeView = [] { return std::make_unique<View>(); };
      AddDocTemplate(std::move(t));
      return ProcessShellCommand(*WindowSystem::Current(), std::nullopt);
    }
    bool OnCommand(int id) override {
      if (id == kCmdFileNew) ++news;
      return Application::OnCommand(id);
    }
  } app;
  ASSERT_TRUE(app.InitInstance());
  // "n" alone is no accelerator; with a message box open the frame hears nothing.
  s.Drive("key f1\nkey n\nkey n ctrl\ncommand 57664\nkey f1\nanswer ok\n");
  s.System().RunLoop([] { return false; });
  EXPECT_FALSE(s.Runner().Failed()) << s.Runner().Error();
  auto* frame = static_cast<KeyedFrame*>(app.MainFrame());
  // Trace: F1 gives 57670, plain n gives nothing, Ctrl+N gives kCmdFileNew, and the command line
  // gives 57664. The second F1 arrives while the box is open and is not recorded.
  EXPECT_EQ(frame->commands, (std::vector<int>{57670, kCmdFileNew, 57664}));
  // Only the one Ctrl+N reached the application.
  EXPECT_EQ(app.news, 1);
}

}  // namespace
}  // namespace ui
