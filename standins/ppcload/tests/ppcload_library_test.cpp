// The device loader library as the installer uses it: loaded at run time, bound by its seven
// export names, and driven against a device root and a setup folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "platform/system/device_paths.h"
#include "platform/system/shared_library.h"
#include "platform/system/tests/temp_folder.h"
#include "standins/ppcload/device_loader.h"
#include "standins/services/device_lock.h"
#include "standins/services/tests/device_fixture.h"

namespace standins {
namespace {

using LoadInit = std::int32_t();
using LoadExit = void();
using LoadPegCpuType = std::int32_t(char*);
using LoadAlreadyInstalled = std::int32_t(const char*);
using LoadPegFreeSpace = std::int32_t();
using LoadFunction = std::int32_t(std::uint32_t, const char*);
using LoadRegisterFileInfo = std::int32_t();

// An arbitrary handle: Load ignores its owner window.
constexpr std::uint32_t kOwnerWindow = 7;

class DeviceLoaderLibrary : public ::testing::Test, public testing::DeviceFixture {
 public:
  void SetUp() override {
    // PPCLOAD_LIBRARY is the built library's path, opened at run time as the installer does.
    auto opened = platform::SharedLibrary::Open(PPCLOAD_LIBRARY);
    ASSERT_TRUE(opened.ok()) << opened.status.message;
    library = std::make_unique<platform::SharedLibrary>(std::move(*opened));
    init = library->FunctionNamed<LoadInit>("Load_Init");
    exit = library->FunctionNamed<LoadExit>("Load_Exit");
    cpuType = library->FunctionNamed<LoadPegCpuType>("Load_PegCpuType");
    installed = library->FunctionNamed<LoadAlreadyInstalled>("Load_AlreadyInstalled");
    freeSpace = library->FunctionNamed<LoadPegFreeSpace>("Load_PegFreeSpace");
    load = library->FunctionNamed<LoadFunction>("Load");
    registerFileInfo = library->FunctionNamed<LoadRegisterFileInfo>("Load_RegisterFileInfo");
    lastProblem = library->FunctionNamed<const char*()>("Load_LastProblem");
    // Load_LastProblem is left out of this check, so lastProblem may be null and is only called in
    // the tests that use it.
    ASSERT_TRUE(init && exit && cpuType && installed && freeSpace && load && registerFileInfo);

    ::setenv("NOCTARIS_DEVICE_ROOT", device.hostFolder.c_str(), 1);
    ::setenv("NOCTARIS_DESKTOP_ROOT", (temp.path() / "desktop").c_str(), 1);
    // The literal is split so that the hex escape \x7f does not swallow the hex digit E; the file
    // is 4 bytes long.
    platform::testing::WriteHostFile(setup / "noctaris.exe", "\x7f" "ELF");
    platform::testing::WriteHostFile(setup / "starcatalog.dat", std::string(5000, 's'));
    // The default script installs one file into the install folder, one to an absolute device
    // path, and sets one registry value.
    WriteScript("file noctaris.exe\nfile starcatalog.dat \\Windows\\starcatalog.dat\n"
                "registry HKCR\\.nxs \"\" string nxsfile\n");
  }
  void TearDown() override {
    // exit is null when SetUp stopped at a failed assertion before binding it.
    if (exit) exit();
    ::unsetenv("NOCTARIS_DEVICE_ROOT");
    ::unsetenv("NOCTARIS_DESKTOP_ROOT");
  }

  // The script is written as NoctarisPro.LD while CommandLine names noctarispro.ld, so the tests
  // expect the desktop path to find it despite the letter case.
  void WriteScript(const std::string& text) { platform::testing::WriteHostFile(setup / "NoctarisPro.LD", text); }

  // The command line as the installer formats it, naming the script by its desktop path.
  std::string CommandLine(const std::string& installDir = "\\Program Files\\NoctarisPro") const {
    // 5004 is the bytes the default files need: 4 for noctaris.exe plus 5000 for starcatalog.dat.
    return "x86_64 \"NoctarisPro\" \"" + installDir + "\" 5004 \"\" \"\" \"" +
           *platform::DesktopPathOfHostPath({temp.path() / "desktop", platform::MachineKind::Desktop},
                                            setup / "noctarispro.ld") +
           "\"";
  }

  std::int32_t Load(const std::string& commandLine) const { return load(kOwnerWindow, commandLine.c_str()); }

  std::filesystem::path setup = temp.path() / "Setup Folder";
  std::unique_ptr<platform::SharedLibrary> library;
  LoadInit* init = nullptr;
  LoadExit* exit = nullptr;
  LoadPegCpuType* cpuType = nullptr;
  LoadAlreadyInstalled* installed = nullptr;
  LoadPegFreeSpace* freeSpace = nullptr;
  LoadFunction* load = nullptr;
  const char* (*lastProblem)() = nullptr;
  LoadRegisterFileInfo* registerFileInfo = nullptr;
};

TEST_F(DeviceLoaderLibrary, ExportsExactlyTheSevenFunctions) {
  // nm lists the library's dynamic symbols; pclose as the deleter closes the pipe on every exit
  // from the test.
  std::unique_ptr<FILE, int (*)(FILE*)> nm(::popen(("nm -D --defined-only " + std::string(PPCLOAD_LIBRARY)).c_str(), "r"),
                                           ::pclose);
  ASSERT_TRUE(nm);
  std::set<std::string> functions;
  char line[512];
  while (std::fgets(line, sizeof line, nm.get())) {
    char type = 0;
    char name[400] = {};
    // The first word (the address) is skipped; types T, W and i are defined code, weak and
    // indirect function symbols, so data symbols are left out.
    if (std::sscanf(line, "%*s %c %399s", &type, name) == 2 && (type == 'T' || type == 'W' || type == 'i'))
      functions.insert(name);
  }
  EXPECT_EQ(functions, (std::set<std::string>{"Load", "Load_AlreadyInstalled", "Load_Exit", "Load_Init",
                                              "Load_LastProblem", "Load_PegCpuType", "Load_PegFreeSpace",
                                              "Load_RegisterFileInfo"}));
}

TEST_F(DeviceLoaderLibrary, InstallsTheLoadScriptOntoTheConnectedDevice) {
  ASSERT_EQ(init(), 0);
  char type[kCpuTypeBufferSize];
  ASSERT_NE(cpuType(type), 0);
  EXPECT_STREQ(type, DeviceProcessorType(device).c_str());
  // More than the 5004 bytes the command line asks for, so the install below has room.
  EXPECT_GT(freeSpace(), 5004);
  EXPECT_EQ(installed("NoctarisPro"), 0);

  EXPECT_EQ(Load(CommandLine()), kLoadSucceeded);
  EXPECT_STREQ(lastProblem(), "");
  // A file line without a destination goes into the install folder under its own name.
  EXPECT_EQ(DeviceFile("\\Program Files\\NoctarisPro\\noctaris.exe"), "\x7f" "ELF");
  EXPECT_EQ(DeviceFile("\\Windows\\starcatalog.dat"), std::string(5000, 's'));
  EXPECT_EQ(DeviceValue(platform::RegistryRoot::ClassesRoot, ".nxs", ""), platform::RegistryData(std::string("nxsfile")));
  EXPECT_NE(installed("NoctarisPro"), 0);
}

TEST_F(DeviceLoaderLibrary, WithoutADeviceNothingIsConnected) {
  // Removing the device's host folder makes Init find no device.
  std::filesystem::remove_all(device.hostFolder);
  EXPECT_NE(init(), 0);
  // The buffer is pre-filled so a failed call that wrote into it would be visible.
  char type[kCpuTypeBufferSize] = "unchanged";
  EXPECT_EQ(cpuType(type), 0);
  EXPECT_EQ(freeSpace(), 0);
  EXPECT_EQ(Load(CommandLine()), kLoadDeviceGone);

  // A device that goes away after connecting.
  std::filesystem::create_directories(device.hostFolder);
  // Init connects again once the folder exists; removing it afterwards checks that Load re-checks
  // the connection rather than trusting Init.
  ASSERT_EQ(init(), 0);
  std::filesystem::remove_all(device.hostFolder);
  EXPECT_EQ(Load(CommandLine()), kLoadDeviceGone);
}

TEST_F(DeviceLoaderLibrary, EachFailureHasItsStatus) {
  struct Case {
    const char* name;
    std::function<void(DeviceLoaderLibrary&)> prepare;
    std::string installDir;
    std::int32_t status;
  };
  const Case cases[] = {
      {"no room on the device",
       [](DeviceLoaderLibrary& t) { t.SetDeviceValue("Hardware\\Emulation", "StorageBytes", std::uint32_t{4000}); },
       "\\Program Files\\NoctarisPro", kLoadNoRoom},
      {"a file where the folder goes",
       [](DeviceLoaderLibrary& t) { platform::testing::WriteHostFile(t.device.hostFolder / "Program Files", "x"); },
       "\\Program Files\\NoctarisPro", kLoadFolderNotMade},
      {"a registry entry the device cannot make",
       [](DeviceLoaderLibrary& t) {
         // A 300-letter key name, which the device refuses to write.
         t.WriteScript("file noctaris.exe\nregistry HKLM\\Software\\" + std::string(300, 'k') + "\n");
       },
       "\\Program Files\\NoctarisPro", kLoadRegistryNotWritten},
      {"an installation folder outside the device", [](DeviceLoaderLibrary&) {}, "\\Program Files\\..\\..\\etc",
       kLoadBadCommandLine},
      {"no load script", [](DeviceLoaderLibrary& t) { std::filesystem::remove(t.setup / "NoctarisPro.LD"); },
       "\\Program Files\\NoctarisPro", kLoadBadCommandLine},
      {"a malformed load script", [](DeviceLoaderLibrary& t) { t.WriteScript("file ..\\..\\passwd\n"); },
       "\\Program Files\\NoctarisPro", kLoadBadDistribution},
      {"a file the script names is missing", [](DeviceLoaderLibrary& t) { t.WriteScript("file absent.dat\n"); },
       "\\Program Files\\NoctarisPro", kLoadBadDistribution},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty device and the default script without its registry step, so
    // one case's changes cannot leak into the next.
    std::filesystem::remove_all(device.hostFolder);
    std::filesystem::create_directories(device.hostFolder);
    WriteScript("file noctaris.exe\nfile starcatalog.dat \\Windows\\starcatalog.dat\n");
    c.prepare(*this);
    ASSERT_EQ(init(), 0) << c.name;
    EXPECT_EQ(Load(CommandLine(c.installDir)), c.status) << c.name;
    // After every failure nothing may remain installed: not the application's record, not its
    // first file, and the last problem must say what went wrong.
    EXPECT_EQ(installed("NoctarisPro"), 0) << c.name;
    // All or nothing, and the user can be told what failed.
    EXPECT_EQ(DeviceFile("\\Program Files\\NoctarisPro\\noctaris.exe"), "(missing)") << c.name;
    EXPECT_NE(std::string(lastProblem()), "") << c.name;
  }
  // Only two fields, so the parser refuses the line.
  EXPECT_EQ(Load("x86_64 \"NoctarisPro\""), kLoadBadCommandLine);
}

TEST_F(DeviceLoaderLibrary, OneLoadAtATimePerDevice) {
  ASSERT_EQ(init(), 0);
  // The test holds the device's lock itself, so Load finds the device busy.
  DeviceLock other(device);
  ASSERT_TRUE(other.Held());
  EXPECT_EQ(Load(CommandLine()), kLoadBusy);
}

TEST_F(DeviceLoaderLibrary, FreeSpaceIsCutToTheLargestSigned32BitNumber) {
  // The installer compares the number as signed 32 bits: more than 2 GB free must not read negative.
  SetDeviceValue("Hardware\\Emulation", "StorageBytes", std::uint32_t{0xFFFFFFFF});
  ASSERT_EQ(init(), 0);
  EXPECT_EQ(freeSpace(), static_cast<std::int32_t>(std::min<std::uint64_t>(DeviceFreeBytes(device), INT32_MAX)));
}

}  // namespace
}  // namespace standins
