#pragma once
// A distribution on a desktop whose device services are the test doubles: the recording device
// loader library in the desktop's system folder, optionally a hook library in the setup folder
// and the recording Application Manager as the desktop's stand-in.
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "installer/install_run.h"
#include "installer/tests/description_fixture.h"
#include "platform/system/stand_ins.h"

namespace installer::testing {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

class RunFixture : public DistributionFixture {
 protected:
  void SetUp() override {
    DistributionFixture::SetUp();
    for (const char* name : {"TEST_LOADER_INIT", "TEST_LOADER_CPU", "TEST_LOADER_INSTALLED", "TEST_LOADER_FREE",
                             "TEST_LOADER_STATUS", "TEST_HOOK_OnStartup", "TEST_HOOK_OnInstall", "TEST_HOOK_OnCancel",
                             "TEST_HOOK_ABOUT", "TEST_HOOK_OnConnect", "TEST_HOOK_OnRegisterFilters",
                             "TEST_HOOK_OnFinish"})
      ::unsetenv(name);
    ::setenv("TARVIK_TEST_RECORD", RecordFile().c_str(), 1);
    std::filesystem::create_directories(DesktopHost("C:/Windows/System"));
    std::filesystem::copy_file(TARVIK_TEST_PPCLOAD, DesktopHost("C:/Windows/System/libppcload.so"));
  }
  void TearDown() override { ::unsetenv("TARVIK_TEST_RECORD"); }

  std::filesystem::path RecordFile() const { return scratch.path() / "record.txt"; }
  std::vector<std::string> Record() const { return Lines(ReadFile(RecordFile())); }
  // Waits for a started program's line to arrive in the record.
  bool RecordHasLineStarting(const std::string& prefix) const {
    for (int attempt = 0; attempt < 200; ++attempt) {
      for (const std::string& line : Record())
        if (line.rfind(prefix, 0) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  void UseHooks(const char* hostLibrary) {
    std::filesystem::copy_file(hostLibrary, SetupHost() / "libhooks.so");
  }
  void UseAppManager(const std::string& machinePath = "C:\\Program Files\\Windows CE Services\\CEAppMgr.exe") {
    InstallAppManager(machinePath);
    desktop.standIns = {{machinePath, TARVIK_TEST_APP_MANAGER}};
  }
  // Loads the description as the main window does and runs Install.
  ResultCode Install(DistributorHooks* withHooks = nullptr) {
    ui.desktop = &desktop.root;  // a test may have replaced the user interface
    EXPECT_TRUE(ExportMachineRoots(desktop));
    SetupDescription description;
    description.setupFolder = setupFolder;
    DescriptionContext context{desktop, ui};
    if (!FindAndLoadSetupDescription(context, description)) {
      ADD_FAILURE() << "the description did not load: " << ::testing::PrintToString(ui.shown);
      return -1;
    }
    loaded = description;
    DistributorHooks none;
    DistributorHooks& hooks = withHooks ? *withHooks : none;
    if (withHooks) {
      EXPECT_TRUE(hooks.Load(desktop, setupFolder, description.distributorLibrary));
    }
    return InstallCommand(description, desktop, ui, hooks);
  }
  std::string RegistryText() const { return ReadFile(scratch.path() / "desktop" / "registry.txt"); }

  SetupDescription loaded;
};

}  // namespace installer::testing
