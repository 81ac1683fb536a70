#pragma once
// The file dialog over one folder of the emulated machine: the matching files in a
// list, and a name field. OK with an empty name does nothing; a name without the
// default extension gets it; opening a file that does not exist is refused with a
// message, and saving over one that does is asked about first. The chosen file is
// returned as a machine path.
#include <string>

#include "platform/system/device_paths.h"
#include "platform/ui/dialog.h"

namespace ui {

enum class FileDialogMode { Open, Save };

inline constexpr int kFileNameEditId = 1152;
inline constexpr int kFileListId = 1120;

struct FileDialogOptions {
  FileDialogMode mode = FileDialogMode::Open;
  platform::MachineRoot machine;
  std::string folder = "\\My Documents";
  std::string pattern = "*.nxs";
  std::string defaultExtension = ".nxs";
  std::string initialName;
};

class FileDialog : public Dialog {
 public:
  explicit FileDialog(FileDialogOptions options, Window* owner = nullptr);
  // The machine path chosen (after DoModal returned kIdOk).
  const std::string& PathName() const { return path_; }
  std::string ClassName() const override { return "FileDialog"; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, int code, WindowHandle source) override;

 private:
  FileDialogOptions options_;
  std::string path_;
};

// The file name with the default extension added when it has none.
std::string WithDefaultExtension(const std::string& name, const std::string& extension);

}  // namespace ui
