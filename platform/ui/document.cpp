/*
 * Runs a single-document program: one template makes one document, one frame and one view, and the
 * application owns all three. MakeFrame must run before any document is loaded; New, Open, Save
 * and the shell commands then fill the document and reset its path, title and modified flag
 * together, and after a load the view's OnInitialUpdate is called. Commands posted by menus or
 * accelerators go through Frame::OnCommand to the view, document, frame and application in turn,
 * and the first handler that returns true ends the search. The recent-file list lives in the
 * application, is saved to the registry after each open or save, and is spliced into menus as they
 * open.
 */
#include "platform/ui/document.h"

#include "platform/system/file_system.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell_metrics.h"
#include "platform/ui/window_system.h"

namespace ui {

namespace {
// A function-local static, so the pointer is zero before any Application exists and needs no
// definition elsewhere.
Application*& CurrentApplication() {
  static Application* current = nullptr;
  return current;
}
// Documents are small records; anything larger is not one of ours.
constexpr std::uintmax_t kMaxDocumentBytes = 1 << 20;

// Splits at the last slash of either kind, so "\My Documents\a.nxs" and "a/b.nxs" give "a.nxs" and
// "b.nxs"; a path with no slash comes back whole.
std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Each '\n' ends a field, so "Title\nDoc" gives two fields and a trailing '\n' adds one empty
// field; resize pads to seven with empty strings or drops any fields past the seventh.
DocumentStrings ParseDocumentStrings(std::string_view resource) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    size_t stop = resource.find('\n', start);
    fields.emplace_back(resource.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
    if (stop == std::string_view::npos) break;
    start = stop + 1;
  }
  fields.resize(7);
  return DocumentStrings{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

Frame::Frame() = default;
Frame::~Frame() { Destroy(); }

// The filter is installed once, and only if the window exists; a table set before Create is stored
// but not served until a later call. The lambda reads accelerators_ on every key, so a later table
// takes effect without a new filter. It posts the command with kClicked because OnCommand ignores
// other codes.
void Frame::SetAccelerators(std::vector<Accelerator> table) {
  accelerators_ = std::move(table);
  if (acceleratorFilter_ || !IsCreated()) return;
  acceleratorFilter_ = true;
  System().PushKeyFilter(this, [this](const Message& m) {
    if (m.kind != MessageKind::KeyDown) return false;
    for (const Accelerator& a : accelerators_) {
      if (a.key == m.key && a.ctrl == m.ctrl && a.shift == m.shift) {
        Message command;
        command.kind = MessageKind::Command;
        command.id = a.command;
        command.code = notify::kClicked;
        Post(command);
        return true;
      }
    }
    return false;
  });
}

// The command bar takes a strip of kMenuBarHeightPx at the bottom of the client area, and the view
// gets the rest.
Rect Frame::ViewArea() const {
  Rect c = ClientRect();
  return Rect{c.left, c.top, c.right, c.bottom - kMenuBarHeightPx};
}

// Only clicks are routed. The search stops at the first handler that returns true, so a view can
// claim an id before the document, frame or application see it.
bool Frame::OnCommand(int id, int code, WindowHandle source) {
  if (code != notify::kClicked) return false;
  if (view_ && view_->OnCommand(id, code, source)) return true;
  if (Document* doc = GetDocument(); doc && doc->OnCommand(id)) return true;
  if (OnFrameCommand(id)) return true;
  Application* app = Application::Current();
  return app && app->OnCommand(id);
}

bool Frame::OnUpdateCommand(CommandState& state) {
  if (view_ && view_->OnUpdateCommand(state)) return true;
  if (Document* doc = GetDocument(); doc && doc->OnUpdateCommand(state)) return true;
  if (OnFrameUpdateCommand(state)) return true;
  Application* app = Application::Current();
  return app && app->OnUpdateCommand(state);
}

// Recent files are spliced in first, so the view sees the final list of items.
void Frame::OnInitMenu(std::vector<MenuItem>& items) {
  if (Application* app = Application::Current()) app->FillRecentFileItems(items);
  if (view_) view_->OnInitMenu(items);
}

void Frame::OnMoved() {
  Rect client = ClientRect();
  if (commandBar_ && commandBar_->IsCreated()) {
    commandBar_->Move(Rect{client.left, client.bottom - kMenuBarHeightPx, client.right, client.bottom});
  }
  if (view_ && view_->IsCreated()) view_->Move(ViewArea());
}

// Closing the frame takes the same path as the Exit command, which destroys the frame and posts
// the quit.
void Frame::OnClose() {
  if (Application* app = Application::Current()) app->OnCommand(kCmdAppExit);
}

// The recent list starts with capacity 0 until LoadStdProfileSettings. Applications form a stack:
// each new one becomes Current and remembers the one before it.
Application::Application(std::string name) : name_(std::move(name)), recent_(name_, 0) {
  previous_ = CurrentApplication();
  CurrentApplication() = this;
}

// The previous application is restored only if this one is still current, so destroying
// applications out of order does not overwrite a newer one.
Application::~Application() {
  if (frame_) frame_->Destroy();
  if (CurrentApplication() == this) CurrentApplication() = previous_;
}

Application* Application::Current() { return CurrentApplication(); }

// The list is loaded only if SetRegistry was called first; otherwise it starts empty.
void Application::LoadStdProfileSettings(int recentFileCount) {
  recent_ = RecentFiles(name_, recentFileCount);
  if (registry_) recent_.Load(*registry_);
}

// There is a single template slot: a second call replaces both the strings and the template.
void Application::AddDocTemplate(DocumentTemplate docTemplate) {
  strings_ = ParseDocumentStrings(docTemplate.resourceString);
  template_ = std::move(docTemplate);
}

// Creation order matters. The view gets its document before its window is created, and the frame
// learns of the view only after that, so commands arriving during the view's creation do not reach
// it. On Handheld the frame starts below the taskbar.
bool Application::MakeFrame(WindowSystem& system) {
  if (frame_) return true;
  if (!template_) return false;
  document_ = template_->makeDocument();
  frame_ = template_->makeFrame();
  view_ = template_->makeView();
  Size screen = system.ScreenSize();
  Rect r = system.GetFlavour() == Flavour::Handheld ? Rect{0, kTaskbarHeightPx, screen.cx, screen.cy}
                                                    : Rect{0, 0, screen.cx, screen.cy};
  if (!frame_->Create(system, nullptr, r, strings_.windowTitle, 0, kStyleVisible)) return false;
  frame_->commandBar_ = std::make_unique<CommandBar>();
  if (!frame_->commandBar_->CreateBar(*frame_)) return false;
  frame_->commandBar_->InsertMenuBar(template_->menus);
  view_->document_ = document_.get();
  if (!view_->Create(system, frame_.get(), frame_->ViewArea(), "", 0, kStyleVisible)) return false;
  frame_->view_ = view_.get();
  if (!frame_->OnCreateFrame()) {
    frame_->Destroy();
    return false;
  }
  view_->SetFocus();
  return true;
}

// The frame is made even when no file is given, because NewDocument needs the view it creates.
bool Application::ProcessShellCommand(WindowSystem& system, const std::optional<std::string>& file) {
  if (!MakeFrame(system)) return false;
  return file ? OpenDocumentFile(*file) : NewDocument();
}

// The path is cleared and the recent list is not touched, so the next Save asks for a name.
bool Application::ProcessForeignDocument(WindowSystem& system, const std::string& title, const std::string& bytes) {
  if (!MakeFrame(system) || !document_) return false;
  if (!document_->ReadFrom(bytes)) {
    MessageBox(frame_.get(), UnreadableFileMessage(title), "", kMbOk | kMbIconExclamation);
    return false;
  }
  document_->pathName_.clear();
  document_->title_ = FileNameOf(title);
  document_->modified_ = false;
  if (view_) view_->OnInitialUpdate();
  return true;
}

// The loop's predicate is always false, so the loop ends only on a quit. A non-zero ExitInstance
// code wins over the quit code; a failed InitInstance exits with 1 when ExitInstance returns 0.
int Application::Run(WindowSystem& system) {
  if (!InitInstance()) {
    if (frame_) frame_->Destroy();
    int code = ExitInstance();
    return code ? code : 1;
  }
  system.RunLoop([] { return false; });
  if (frame_) frame_->Destroy();
  int code = ExitInstance();
  return code ? code : system.QuitCode();
}

// A refused OnNewDocument leaves the path, title and flag as they were.
bool Application::NewDocument() {
  if (!document_ || !document_->OnNewDocument()) return false;
  document_->pathName_.clear();
  document_->title_ = strings_.documentName;
  document_->modified_ = false;
  if (view_) view_->OnInitialUpdate();
  return true;
}

std::string Application::UnreadableFileMessage(const std::string& path) {
  return "Cannot open \"" + FileNameOf(path) + "\": the file is missing, unreadable or not a document of this program.";
}

std::string Application::UnwritableFileMessage(const std::string& path) {
  return "Cannot save \"" + FileNameOf(path) + "\": the file could not be written.";
}

// At most kMaxDocumentBytes (1 << 20 = 1048576 bytes) is read. A read or parse failure shows the
// message and changes nothing else, since ReadFrom must leave the document as it was.
bool Application::OpenDocumentFile(const std::string& path) {
  if (!document_) return false;
  auto bytes = platform::ReadWholeFile(machine_, path, kMaxDocumentBytes);
  if (!bytes.ok() || !document_->ReadFrom(*bytes)) {
    MessageBox(frame_.get(), UnreadableFileMessage(path), "", kMbOk | kMbIconExclamation);
    return false;
  }
  document_->pathName_ = path;
  document_->title_ = FileNameOf(path);
  document_->modified_ = false;
  recent_.Add(path);
  SaveRecentFiles();
  if (view_) view_->OnInitialUpdate();
  return true;
}

// A cancelled dialog returns false before anything is written; on a write failure the old path and
// the modified flag stay.
bool Application::SaveDocument(bool askForName) {
  if (!document_) return false;
  std::string path = document_->pathName_;
  if (askForName || path.empty()) {
    FileDialogOptions options;
    options.mode = FileDialogMode::Save;
    options.machine = machine_;
    if (!strings_.filter.empty()) options.pattern = strings_.filter;
    if (!strings_.extension.empty()) options.defaultExtension = strings_.extension;
    options.initialName = document_->title_;
    FileDialog dialog(options, frame_.get());
    if (dialog.DoModal() != kIdOk) return false;
    path = dialog.PathName();
  }
  if (!platform::WriteWholeFile(machine_, path, document_->WriteTo()).ok()) {
    MessageBox(frame_.get(), UnwritableFileMessage(path), "", kMbOk | kMbIconExclamation);
    return false;
  }
  document_->pathName_ = path;
  document_->title_ = FileNameOf(path);
  document_->modified_ = false;
  recent_.Add(path);
  SaveRecentFiles();
  return true;
}

void Application::SaveRecentFiles() {
  if (!registry_) return;
  recent_.Save(*registry_);  // the registry saves into the file as it is: other programs' values stay
}

// Recent-file ids take a range as wide as the list's capacity. An id inside the range but past the
// stored paths is still consumed, and nothing opens.
bool Application::OnCommand(int id) {
  int recentIndex = id - kCmdRecentFile1;
  if (recentIndex >= 0 && recentIndex < recent_.Capacity()) {
    // A copy: opening reorders the list the entry lives in.
    if (recentIndex < static_cast<int>(recent_.Paths().size())) OpenDocumentFile(std::string(recent_.Paths()[recentIndex]));
    return true;
  }
  switch (id) {
    case kCmdFileNew: NewDocument(); return true;
    case kCmdFileOpen: {
      FileDialogOptions options;
      options.mode = FileDialogMode::Open;
      options.machine = machine_;
      if (!strings_.filter.empty()) options.pattern = strings_.filter;
      if (!strings_.extension.empty()) options.defaultExtension = strings_.extension;
      FileDialog dialog(options, frame_.get());
      if (dialog.DoModal() == kIdOk) OpenDocumentFile(dialog.PathName());
      return true;
    }
    case kCmdFileSave: SaveDocument(false); return true;
    case kCmdFileSaveAs: SaveDocument(true); return true;
    case kCmdAppExit:
      if (frame_) {
        // The window system is fetched before Destroy, while the frame is still alive.
        WindowSystem& system = frame_->System();
        frame_->Destroy();
        system.PostQuit(0);
      }
      return true;
    default: return false;
  }
}

// With capacity 0 the first recent id is still claimed, so that menu item can still be greyed.
bool Application::OnUpdateCommand(CommandState& state) {
  int recentIndex = state.id - kCmdRecentFile1;
  if (recentIndex >= 0 && recentIndex < std::max(1, recent_.Capacity())) {
    state.Enable(recentIndex < static_cast<int>(recent_.Paths().size()));
    return true;
  }
  return false;
}

// Within each menu level only the first kCmdRecentFile1 item is handled. With paths a and b it
// becomes two items, kCmdRecentFile1 and kCmdRecentFile1 + 1; with no paths it stays as a greyed
// "Recent File". Submenus are searched even after a replacement at an outer level.
void Application::FillRecentFileItems(std::vector<MenuItem>& items) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].IsSubmenu()) {
      FillRecentFileItems(items[i].submenu);
      continue;
    }
    if (items[i].separator || items[i].command != kCmdRecentFile1) continue;
    if (recent_.Paths().empty()) {
      items[i].text = "Recent File";
      items[i].greyed = true;
      return;
    }
    std::vector<MenuItem> entries;
    for (size_t k = 0; k < recent_.Paths().size(); ++k) {
      entries.push_back(MenuCommand(RecentFileMenuText(static_cast<int>(k), recent_.Paths()[k]),
                                    kCmdRecentFile1 + static_cast<int>(k)));
    }
    items.erase(items.begin() + static_cast<long>(i));
    items.insert(items.begin() + static_cast<long>(i), entries.begin(), entries.end());
    return;
  }
}

}  // namespace ui
