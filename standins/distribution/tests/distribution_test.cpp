// The NoctarisPro distribution the build makes: what its setup folder holds, and that the
// program it carries runs from a device after either installation channel has put it there.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/system/atomic_file.h"
#include "platform/system/device_paths.h"
#include "platform/system/profile_strings.h"
#include "platform/system/shared_library.h"
#include "platform/system/tests/temp_folder.h"
#include "settings/document_file.h"
#include "settings/settings.h"
#include "standins/services/connected_device.h"
#include "standins/services/install_script.h"

namespace standins {
namespace {

namespace fs = std::filesystem;
using platform::testing::ReadHostText;

// The built setup folder, fixed when the test is compiled; every test reads the distribution from
// here.
const fs::path kSetup = DIST_SETUP_FOLDER;

std::string Read(const std::string& name) { return ReadHostText(kSetup / name); }

// Runs a shell command; its exit code, with its output in `output`.
int RunShell(const std::string& command, const fs::path& outputFile, std::string* output = nullptr) {
  // Both output streams go to the one file; a run ended by a signal gives -1.
  const int status = std::system((command + " > '" + outputFile.string() + "' 2>&1").c_str());
  if (output) *output = ReadHostText(outputFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Distribution, TheSetupFolderHoldsEverythingTheDescriptionNames) {
  // The setup description is profile text whose Settings, Wizard and Filter00 sections name the
  // files the setup folder must hold.
  const platform::ProfileDocument tdf = platform::ProfileDocument::Parse(Read("Tarvik.tdf"));
  const std::string app = tdf.Value("Settings", "CEAppName").value_or("");
  ASSERT_EQ(app, "NoctarisPro");
  EXPECT_EQ(tdf.Int("Wizard", "FileVersion", 0), 4u);
  // Besides the files the description names, the load script, the manager file and the installer
  // itself must be present.
  std::vector<std::string> names = {app + ".ld", app + ".ini", "unTarvik.exe",
                                    tdf.Value("Settings", "LicenseAgreement").value_or("?"),
                                    tdf.Value("Wizard", "Cabfiles").value_or("?"),
                                    tdf.Value("Filter00", "FilterDll").value_or("?")};
  const std::uint32_t files = tdf.Int("Wizard", "FileCount", 0);
  ASSERT_GE(files, 4u);
  for (std::uint32_t i = 0; i < files; ++i) {
    // File sections are numbered with two digits below ten, so i = 3 reads File03 and i = 12 reads
    // File12.
    const std::string section = (i < 10 ? "File0" : "File") + std::to_string(i);
    // Entries marked as shortcuts are not looked for in the setup folder.
    if (tdf.Value(section, "Shortcut").value_or("") == "true") continue;
    names.push_back(tdf.Value(section, "Filepath").value_or("?"));
  }
  for (const std::string& name : names) {
    std::error_code error;
    EXPECT_GT(fs::file_size(kSetup / name, error), 0u) << name;
  }
  // What the installer copies out of the setup folder on its own needs no library of this system.
  platform::testing::TempFolder temp;
  for (const std::string& name : {std::string("unTarvik.exe"), tdf.Value("Filter00", "FilterDll").value_or("?")}) {
    std::string needed;
    // readelf -d lists the dynamic section; each binary must need some library, but none whose
    // name contains libnoctaris.
    EXPECT_EQ(RunShell("readelf -d '" + (kSetup / name).string() + "'", temp.path() / "readelf.txt", &needed), 0);
    EXPECT_NE(needed.find("(NEEDED)"), std::string::npos) << needed;
    EXPECT_EQ(needed.find("libnoctaris"), std::string::npos) << name << ":\n" << needed;
  }
  // The load script is one the loader takes.
  const auto script = ParseLoadScript(Read(app + ".ld"));
  EXPECT_TRUE(script.ok()) << script.status.message;
}

// The desktop's files end their lines the desktop's way, every one of them.
TEST(Distribution, TheDesktopFilesHaveOneLineEnding) {
  for (const std::string name : {"Tarvik.tdf", "NoctarisPro.ini"}) {
    const std::string text = Read(name);
    ASSERT_FALSE(text.empty()) << name;
    // Every newline must follow a carriage return, and no carriage return may be doubled.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << name << ": a line ending without a carriage return at byte " << at;
    EXPECT_EQ(text.find("\r\r"), std::string::npos) << name;
  }
}

TEST(Distribution, TheFilterLibraryConvertsSettingsDocuments) {
  const platform::ProfileDocument tdf = platform::ProfileDocument::Parse(Read("Tarvik.tdf"));
  // Opens the filter library under the name the description's Filter00 section gives; it must
  // export both entry points.
  auto library = platform::SharedLibrary::Open(kSetup / tdf.Value("Filter00", "FilterDll").value_or("?"));
  ASSERT_TRUE(library.ok()) << library.status.message;
  auto* classId = library->FunctionNamed<const char*()>("FilterClassId");
  auto* convert = library->FunctionNamed<std::int32_t(const unsigned char*, std::int32_t, char*, std::int32_t)>("FilterConvert");
  ASSERT_TRUE(classId && convert);
  // The description's class identifier carries no braces; the library returns it wrapped in them.
  EXPECT_EQ(std::string(classId()), "{" + tdf.Value("Filter00", "CLSID").value_or("?") + "}");

  platform::testing::TempFolder temp;
  Settings settings;
  ApplyDefaultSettings(settings);
  settings.latitude = 51.5;
  settings.longitude = -0.125;
  // Writes a document with a known place and time, so the converted text can be checked for exact
  // values.
  ASSERT_TRUE(WriteDocumentFile(temp.path() / "winter.nxs", settings, CivilDateTime{2026, 12, 24, 22, 0, 0}).ok());
  const std::string document = ReadHostText(temp.path() / "winter.nxs");
  const auto* bytes = reinterpret_cast<const unsigned char*>(document.data());
  // The first call passes no buffer and only measures; the second passes a buffer of exactly that
  // size, fills it and returns the same size.
  const std::int32_t size = convert(bytes, static_cast<std::int32_t>(document.size()), nullptr, 0);
  ASSERT_GT(size, 0);
  std::string text(static_cast<std::size_t>(size), '\0');
  EXPECT_EQ(convert(bytes, static_cast<std::int32_t>(document.size()), text.data(), size), size);
  // Coordinates print with six decimals: 51.5 becomes 51.500000 and -0.125 becomes -0.125000.
  EXPECT_NE(text.find("latitude=51.500000\r\nlongitude=-0.125000\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("date=2026-12-24 22:00\r\n"), std::string::npos) << text;
  // A size one byte short of a settings record is not a settings document, so the result is -1.
  EXPECT_EQ(convert(bytes, 95, nullptr, 0), -1);
}

// A fresh device root and desktop root, and the program run from the device afterwards.
class InstalledDistribution : public ::testing::Test {
 protected:
  void SetUp() override {
    // The environment points the programs run below at this test's device and desktop roots;
    // TearDown removes it so later tests do not inherit it.
    fs::create_directories(device);
    ::setenv("NOCTARIS_DEVICE_ROOT", device.c_str(), 1);
    ::setenv("NOCTARIS_DESKTOP_ROOT", desktop.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("NOCTARIS_DEVICE_ROOT");
    ::unsetenv("NOCTARIS_DESKTOP_ROOT");
  }

  // The installed program renders the sky headless from the device, using the device's files.
  void ExpectTheProgramRunsFromTheDevice() {
    // Device paths map to host folders under the device root with forward slashes, so \Program
    // Files\NoctarisPro becomes Program Files/NoctarisPro.
    const fs::path program = device / "Program Files/NoctarisPro/noctaris.exe";
    ASSERT_TRUE(fs::exists(program));
    ASSERT_TRUE(fs::exists(device / "Program Files/NoctarisPro/libnx.so"));
    EXPECT_EQ(ReadHostText(device / "Windows/starcatalog.dat"), Read("starcatalog.dat"));
    std::string output;
    const fs::path picture = temp.path() / "sky.png";
    EXPECT_EQ(RunShell("'" + program.string() + "' --device-root '" + device.string() + "' --headless --render '" +
                      picture.string() + "'",
                  temp.path() / "run.txt", &output),
              0)
        << output;
    // A picture over 1000 bytes counts as a real render rather than an empty or failed file.
    EXPECT_GT(fs::file_size(picture), 1000u);

    // It finds its libraries beside itself, not in the build.
    fs::create_directories(temp.path() / "alone");
    fs::copy_file(program, temp.path() / "alone/noctaris.exe");
    // A copy alone in another folder must fail with the loader's missing-library message, which
    // shows the installed program takes its libraries from its own folder.
    EXPECT_NE(RunShell("'" + (temp.path() / "alone/noctaris.exe").string() + "' --help", temp.path() / "alone.txt", &output), 0);
    EXPECT_NE(output.find("error while loading shared libraries"), std::string::npos) << output;
  }

  platform::testing::TempFolder temp;
  fs::path device = temp.path() / "device";
  fs::path desktop = temp.path() / "desktop";
};

TEST_F(InstalledDistribution, ThroughTheDeviceLoader) {
  // Drives the device loader library in its call order: initialise, ask the CPU type, load, then
  // exit.
  auto library = platform::SharedLibrary::Open(PPCLOAD_LIBRARY);
  ASSERT_TRUE(library.ok()) << library.status.message;
  ASSERT_EQ(library->FunctionNamed<std::int32_t()>("Load_Init")(), 0);
  char cpu[260];
  ASSERT_NE(library->FunctionNamed<std::int32_t(char*)>("Load_PegCpuType")(cpu), 0);
  // The command line is the CPU type, then the quoted application name, the quoted install folder,
  // a bare 0, two empty quoted strings and the quoted desktop path of the load script.
  const std::string commandLine = std::string(cpu) + " \"NoctarisPro\" \"\\Program Files\\NoctarisPro\" 0 \"\" \"\" \"" +
                                  *platform::DesktopPathOfHostPath({desktop, platform::MachineKind::Desktop},
                                                                   kSetup / "NoctarisPro.ld") +
                                  "\"";
  EXPECT_EQ(library->FunctionNamed<std::int32_t(std::uint32_t, const char*)>("Load")(1, commandLine.c_str()), 0);
  library->FunctionNamed<void()>("Load_Exit")();
  EXPECT_TRUE(IsApplicationInstalled(platform::MachineRoot{device, platform::MachineKind::Device}, "NoctarisPro"));
  ExpectTheProgramRunsFromTheDevice();
}

TEST_F(InstalledDistribution, ThroughTheApplicationManager) {
  // The installer copies the manager file and the cabinets to a desktop folder first.
  const fs::path folder = desktop / "C:/Program Files/Windows CE Services/NoctarisPro";
  // A desktop path mapped under the desktop root, matching the path the program is given below.
  fs::create_directories(folder);
  fs::copy_file(kSetup / "NoctarisPro.ini", folder / "NoctarisPro.ini");
  fs::copy_file(kSetup / "NoctarisPro.cab", folder / "NoctarisPro.cab");
  std::string output;
  // No --device-root or --desktop-root is passed, so the program finds both roots through the
  // environment set in SetUp.
  EXPECT_EQ(RunShell(std::string(CEAPPMGR_PROGRAM) +
                    " --headless 'C:\\Program Files\\Windows CE Services\\NoctarisPro\\NoctarisPro.ini'",
                temp.path() / "appmgr.txt", &output),
            0)
      << output;
  EXPECT_TRUE(IsApplicationInstalled(platform::MachineRoot{device, platform::MachineKind::Device}, "NoctarisPro"));
  ExpectTheProgramRunsFromTheDevice();
}

}  // namespace
}  // namespace standins
