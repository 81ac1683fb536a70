// Installing cabinets onto a device: one cabinet through InstallCabinet, and the whole program
// run headless on a manager file, as the installer starts it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/system/tests/temp_folder.h"
#include "standins/appmgr/cabinet.h"
#include "standins/appmgr/cabinet_install.h"
#include "standins/services/tests/device_fixture.h"

namespace standins {
namespace {

using platform::testing::ReadHostText;
using platform::testing::WriteHostFile;

// Installs noctaris.exe into the install folder, copies starcatalog.dat to an explicit device path
// and adds one registry value; the refusal cases append lines to it to break it.
const std::string kManifest =
    "application NoctarisPro\n"
    "installdir \"\\Program Files\\NoctarisPro\"\n"
    "file noctaris.exe\n"
    "file starcatalog.dat \\Windows\\starcatalog.dat\n"
    "registry HKCR\\.nxs \"\" string nxsfile\n";

// Puts the manifest member first, ahead of the given files; the default catalogue member is
// upper-case, so the manifest's lower-case name exercises the case-insensitive lookup.
std::string Cabinet(const std::string& manifest, std::vector<CabinetMember> files = {
                                                     {"noctaris.exe", "\x7f" "ELF", true},
                                                     {"STARCATALOG.DAT", std::string(3000, 's'), false}}) {
  files.insert(files.begin(), CabinetMember{"manifest.ld", manifest, false});
  return *WriteCabinet(files);
}

class CabinetInstallTest : public ::testing::Test, public testing::DeviceFixture {};

TEST_F(CabinetInstallTest, InstallsWhatTheManifestSaysFromTheCabinet) {
  const CabinetOutcome outcome = InstallCabinet(device, Cabinet(kManifest));
  ASSERT_TRUE(outcome.installed) << outcome.lines.front();
  // The two file lines give the count of 2; the registry line adds nothing to it.
  EXPECT_EQ(outcome.lines, std::vector<std::string>{"NoctarisPro: 2 files installed in \\Program Files\\NoctarisPro"});
  EXPECT_EQ(DeviceFile("\\Program Files\\NoctarisPro\\noctaris.exe"), "\x7f" "ELF");
  EXPECT_EQ(DeviceFile("\\Windows\\starcatalog.dat"), std::string(3000, 's'));
  EXPECT_TRUE(IsApplicationInstalled(device, "NoctarisPro"));
}

TEST_F(CabinetInstallTest, RefusesCabinetsItCannotInstallAndWritesNothing) {
  struct Case {
    std::string cabinet;
    const char* problem;
  };
  // Each case fails at a different stage: reading the cabinet, finding the manifest, parsing it,
  // checking a file name, checking a destination and serving a source file.
  const Case cases[] = {
      {"MSCF but not really", "not a cabinet"},
      {*WriteCabinet({{"noctaris.exe", "x", true}}), "holds no manifest.ld"},
      {Cabinet("file noctaris.exe\n"), "names its application"},
      {Cabinet(kManifest + "file ..\\..\\escape\n"), "not a plain file name"},
      {Cabinet(kManifest + "file noctaris.exe \\Windows\\..\\..\\..\\escape\n"), "leave the machine's root"},
      {Cabinet(kManifest + "file absent.dat\n"), "the cabinet holds no absent.dat"},
  };
  for (const Case& c : cases) {
    const CabinetOutcome outcome = InstallCabinet(device, c.cabinet);
    EXPECT_FALSE(outcome.installed);
    ASSERT_EQ(outcome.lines.size(), 1u);
    EXPECT_NE(outcome.lines[0].find(c.problem), std::string::npos) << outcome.lines[0];
  }
  // Several of these manifests were valid up to their appended last line, so this requires that a
  // failing step leaves the earlier steps' files unwritten and no installed record.
  EXPECT_EQ(DeviceFile("\\Program Files\\NoctarisPro\\noctaris.exe"), "(missing)");
  EXPECT_FALSE(IsApplicationInstalled(device, "NoctarisPro"));
}

// The program, run headless on a manager file in a desktop folder, as the installer starts it.
class CeAppMgrProgram : public ::testing::Test, public testing::DeviceFixture {
 protected:
  CeAppMgrProgram() {
    WriteHostFile(desktop / "C:/Program Files/Windows CE Services/NoctarisPro/NoctarisPro.ini",
                  "[CEAppManager]\r\nVersion=1.0\r\nComponent=NoctarisPro\r\n[NoctarisPro]\r\nCabFiles=NoctarisPro.cab\r\n");
    WriteHostFile(desktop / "C:/Program Files/Windows CE Services/NoctarisPro/NoctarisPro.cab", Cabinet(kManifest));
  }

  int Run(const std::string& arguments) {
    // Quotes both roots for the shell and sends both output streams to one file, which is read
    // back into output after the run.
    const std::string command = std::string(CEAPPMGR_PROGRAM) + " --headless --device-root '" +
                                device.hostFolder.string() + "' --desktop-root '" + desktop.string() + "' " +
                                arguments + " > '" + (temp.path() / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    output = ReadHostText(temp.path() / "out.txt");
    // A run ended by a signal returns -1, which matches no expected exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path desktop = temp.path() / "desktop";
  std::string output;
};

TEST_F(CeAppMgrProgram, InstallsTheListedCabinetsOntoTheDevice) {
  // The manager file is given as a desktop path, which the program maps under the desktop root.
  EXPECT_EQ(Run("'C:\\Program Files\\Windows CE Services\\NoctarisPro\\NoctarisPro.ini'"), 0) << output;
  EXPECT_NE(output.find("Installing NoctarisPro (NoctarisPro.cab)"), std::string::npos) << output;
  EXPECT_NE(output.find("Installation complete."), std::string::npos) << output;
  EXPECT_EQ(DeviceFile("\\Program Files\\NoctarisPro\\noctaris.exe"), "\x7f" "ELF");
  EXPECT_TRUE(IsApplicationInstalled(device, "NoctarisPro"));
}

TEST_F(CeAppMgrProgram, SaysWhyItCannotInstall) {
  const std::string ini = "'C:\\Program Files\\Windows CE Services\\NoctarisPro\\NoctarisPro.ini'";
  // With the cabinet gone, the run still starts, but its one cabinet fails, giving exit code 1 and
  // the failure count in the summary.
  std::filesystem::remove(desktop / "C:/Program Files/Windows CE Services/NoctarisPro/NoctarisPro.cab");
  EXPECT_EQ(Run(ini), 1) << output;
  EXPECT_NE(output.find("1 of 1 cabinets could not be installed."), std::string::npos) << output;

  // An unreadable manager file, a missing file argument and an unknown option each give exit code
  // 2.
  EXPECT_EQ(Run("'C:\\Program Files\\absent.ini'"), 2) << output;
  EXPECT_NE(output.find("Cannot install from"), std::string::npos) << output;
  EXPECT_EQ(Run(""), 2) << output;
  EXPECT_EQ(Run("--frobnicate " + ini), 2) << output;

  // Without its device folder the device counts as not connected, which is exit code 1 rather than
  // 2.
  std::filesystem::remove_all(device.hostFolder);
  EXPECT_EQ(Run(ini), 1) << output;
  EXPECT_NE(output.find("No device is connected"), std::string::npos) << output;
}

}  // namespace
}  // namespace standins
