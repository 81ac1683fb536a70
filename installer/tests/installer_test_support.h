#pragma once
// Shared pieces of the installer's tests: a scratch desktop with a setup folder, and a user
// interface that records what the installer showed and answers from a script of answers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "installer/desktop.h"
#include "installer/installer_ui.h"
#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "platform/system/file_system.h"
#include "platform/ui/message_box.h"

namespace installer::testing {

inline void WriteFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh host folder for one test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "noctaris-installer-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// True when `text` is `format` with its "%s" and "%d" filled in.
inline bool MatchesFormat(std::string_view format, std::string_view text) {
  if (format.empty()) return text.empty();
  if (format.size() >= 2 && format[0] == '%' && (format[1] == 's' || format[1] == 'd')) {
    for (std::size_t taken = 0; taken <= text.size(); ++taken)
      if (MatchesFormat(format.substr(2), text.substr(taken))) return true;
    return false;
  }
  return !text.empty() && format[0] == text[0] && MatchesFormat(format.substr(1), text.substr(1));
}

// Which string-table message a text is (its number), or 0; the entry with the most fixed text
// wins ("%s Version %s" matches much).
inline int MessageNumberOf(const std::string& text) {
  int best = 0;
  for (int id = 100; id < 170; ++id) {
    const std::string_view entry = InstallerString(id);
    if (!entry.empty() && MatchesFormat(entry, text) && entry.size() > InstallerString(best).size()) best = id;
  }
  return best;
}

class FakeUi : public InstallerUi {
 public:
  std::uint32_t MainWindowHandle() const override { return 7; }

  int MessageBox(std::string_view text, std::string_view caption, std::uint32_t flags) override {
    const int number = MessageNumberOf(std::string(text));
    shown.push_back(number);
    texts.emplace_back(text);
    captions.emplace_back(caption);
    boxFlags.push_back(flags);
    if (!answers.empty()) {
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    }
    // Unscripted questions are answered like a box closed without an answer.
    return (flags & ui::kMbButtonMask) == ui::kMbOk ? ui::kIdOk : ui::kIdCancel;
  }
  bool AcceptLicence(const std::string& licenceText) override {
    licence = licenceText;
    events.push_back("licence");
    return agreeToLicence;
  }
  std::optional<std::string> ChooseDesktopDestination(const std::string& proposed) override {
    proposedDestinations.push_back(proposed);
    events.push_back("destination " + proposed);
    if (!destination) return std::nullopt;
    const std::string chosen = destination->empty() ? proposed : *destination;
    platform::CreateFolder(*desktop, chosen);
    return chosen;
  }
  int AskOverwrite(const std::string& fileName) override {
    events.push_back("overwrite " + fileName);
    if (overwriteAnswers.empty()) return ui::kIdYes;
    const int answer = overwriteAnswers.front();
    overwriteAnswers.pop_front();
    return answer;
  }
  bool AskInstallFilters() override {
    events.push_back("filters question");
    return installFilters;
  }

  const platform::MachineRoot* desktop = nullptr;
  std::deque<int> answers;          // message box answers in order
  std::deque<int> overwriteAnswers;
  bool agreeToLicence = true;
  bool installFilters = true;
  std::optional<std::string> destination = std::string();  // "" accepts the proposal; nothing cancels
  std::vector<int> shown;  // message numbers in order (0 for texts outside the table)
  std::vector<std::string> texts;
  std::vector<std::string> captions;
  std::vector<std::uint32_t> boxFlags;
  std::vector<std::string> events;
  std::string licence;
  std::vector<std::string> proposedDestinations;
};

// A desktop in a scratch folder with the setup folder C:\setup.
class DesktopFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string warning;
    platform::Result<Desktop> opened = OpenDesktop(scratch.path() / "desktop", scratch.path() / "device", &warning);
    ASSERT_TRUE(opened) << opened.status.message;
    desktop = std::move(*opened);
    ui.desktop = &desktop.root;
    std::filesystem::create_directories(SetupHost());
  }
  std::filesystem::path SetupHost() const { return scratch.path() / "desktop" / "C:" / "setup"; }
  std::filesystem::path DesktopHost(const std::string& relative) const { return scratch.path() / "desktop" / relative; }
  void SetupFile(const std::string& name, const std::string& content) { WriteFile(SetupHost() / name, content); }
  // Registers the Application Manager, as the second generation of the services does.
  void InstallAppManager(const std::string& path = "C:\\Program Files\\Windows CE Services\\CEAppMgr.exe") {
    ASSERT_TRUE(desktop.registry.CreateKey(platform::RegistryRoot::LocalMachine,
                                           "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CEAppMgr.EXE"));
    ASSERT_TRUE(desktop.registry.SetValue(platform::RegistryRoot::LocalMachine,
                                          "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CEAppMgr.EXE", "",
                                          path));
  }

  ScratchFolder scratch;
  Desktop desktop;
  FakeUi ui;
  const std::string setupFolder = "C:\\setup";
};

}  // namespace installer::testing
