#pragma once
// The single-document framework: document, view, frame and application. The frame
// is the handheld's main window with its command bar; commands from menus and
// buttons are routed to the view, the document, the frame and the application, in
// that order, and update handlers (check marks, greying) follow the same road.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/device_paths.h"
#include "platform/system/registry.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/recent_files.h"
#include "platform/ui/window.h"

namespace ui {

class Application;
class Document;
class Frame;

// The seven fields of a document template's resource string.
struct DocumentStrings {
  std::string windowTitle;
  std::string documentName;
  std::string newFileTypeName;
  std::string filter;       // "*.nxs"
  std::string extension;    // ".nxs"
  std::string registryFileTypeId;
  std::string registryFileTypeName;
};
// Fields separated by '\n'; missing trailing fields stay empty.
DocumentStrings ParseDocumentStrings(std::string_view resource);

class Document {
 public:
  virtual ~Document() = default;
  // A new, empty document; false refuses it.
  virtual bool OnNewDocument() { return true; }
  // The whole file's bytes into the document. False for content it cannot take;
  // the document must then be as it was.
  virtual bool ReadFrom(const std::string& bytes) { return false; }
  virtual std::string WriteTo() const { return {}; }
  virtual bool OnCommand(int id) { return false; }
  virtual bool OnUpdateCommand(CommandState& state) { return false; }

  const std::string& PathName() const { return pathName_; }
  // The file name without folder, or the template's default name for a new document.
  const std::string& Title() const { return title_; }
  bool IsModified() const { return modified_; }
  void SetModified(bool modified = true) { modified_ = modified; }

 private:
  friend class Application;
  std::string pathName_;
  std::string title_;
  bool modified_ = false;
};

class View : public Window {
 public:
  Document* GetDocument() const { return document_; }
  // After a new document or an opened one is in place.
  virtual void OnInitialUpdate() { Invalidate(); }
  std::string ClassName() const override { return "View"; }

 private:
  friend class Application;
  Document* document_ = nullptr;
};

// A key that sends a command to the frame while it is the active window.
struct Accelerator {
  int key = 0;
  bool ctrl = false;
  bool shift = false;
  int command = 0;
};

class Frame : public Window {
 public:
  Frame();
  ~Frame() override;
  void SetAccelerators(std::vector<Accelerator> table);
  CommandBar* GetCommandBar() const { return commandBar_.get(); }
  View* GetView() const { return view_; }
  Document* GetDocument() const { return view_ ? view_->GetDocument() : nullptr; }
  // The area below the command bar's top edge belongs to the bar.
  Rect ViewArea() const;

  bool OnCommand(int id, int code, WindowHandle source) override;
  bool OnUpdateCommand(CommandState& state) override;
  void OnInitMenu(std::vector<MenuItem>& items) override;
  std::string ClassName() const override { return "Frame"; }

 protected:
  friend class Application;
  // After the window and its command bar exist: add buttons, menus. false: the
  // frame cannot be made and the program ends.
  virtual bool OnCreateFrame() { return true; }
  // The frame's own commands and update handlers (after the view and document).
  virtual bool OnFrameCommand(int id) { return false; }
  virtual bool OnFrameUpdateCommand(CommandState& state) { return false; }
  void OnClose() override;
  // Covering the taskbar or giving it back: the bar and the view follow the frame.
  void OnMoved() override;

 private:
  std::unique_ptr<CommandBar> commandBar_;
  View* view_ = nullptr;
  std::vector<Accelerator> accelerators_;
  bool acceleratorFilter_ = false;
};

struct DocumentTemplate {
  std::string resourceString;  // the seven fields
  std::vector<Menu> menus;     // the frame's menu bar
  std::function<std::unique_ptr<Document>()> makeDocument;
  std::function<std::unique_ptr<Frame>()> makeFrame;
  std::function<std::unique_ptr<View>()> makeView;
};

class Application {
 public:
  explicit Application(std::string name);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();
  const std::string& Name() const { return name_; }

  // Where the framework keeps the recent-file list and reads documents.
  void SetRegistry(platform::Registry* registry) { registry_ = registry; }
  void SetMachine(platform::MachineRoot machine) { machine_ = std::move(machine); }
  const platform::MachineRoot& Machine() const { return machine_; }

  // Initialisation steps a program's InitInstance uses.
  void LoadStdProfileSettings(int recentFileCount);
  void AddDocTemplate(DocumentTemplate docTemplate);
  // No file: a new document; else the file. Makes the frame on first use. False ends the program.
  bool ProcessShellCommand(WindowSystem& system, const std::optional<std::string>& file);
  // The shell command for a document from outside the machine (a host file named on the
  // program's command line): makes the frame on first use, then reads the bytes as the
  // document titled `title`. It has no path on the machine, so Save asks for one, and the
  // recent-file list does not keep it. False (after the unreadable-file message) ends the program.
  bool ProcessForeignDocument(WindowSystem& system, const std::string& title, const std::string& bytes);

  // Runs InitInstance and then the message loop until a quit request; the exit code.
  int Run(WindowSystem& system);
  virtual bool InitInstance() = 0;
  virtual int ExitInstance() { return 0; }

  bool NewDocument();
  bool OpenDocumentFile(const std::string& path);
  bool SaveDocument(bool askForName);
  const std::vector<std::string>& RecentFilePaths() const { return recent_.Paths(); }

  Frame* MainFrame() const { return frame_.get(); }
  Document* CurrentDocument() const { return document_.get(); }
  const DocumentStrings& Strings() const { return strings_; }

  // The application's commands and update handlers (new, open, recent files, exit).
  virtual bool OnCommand(int id);
  virtual bool OnUpdateCommand(CommandState& state);
  // Shows the recent files in place of the "Recent File" item.
  void FillRecentFileItems(std::vector<MenuItem>& items) const;

  // The messages for files the framework cannot read or write.
  static std::string UnreadableFileMessage(const std::string& path);
  static std::string UnwritableFileMessage(const std::string& path);

 private:
  bool MakeFrame(WindowSystem& system);
  void SaveRecentFiles();

  std::string name_;
  platform::Registry* registry_ = nullptr;
  platform::MachineRoot machine_;
  std::optional<DocumentTemplate> template_;
  DocumentStrings strings_;
  RecentFiles recent_;
  std::unique_ptr<Frame> frame_;
  std::unique_ptr<View> view_;
  std::unique_ptr<Document> document_;
  Application* previous_ = nullptr;
};

}  // namespace ui
