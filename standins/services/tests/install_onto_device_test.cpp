/*
 * Checks that InstallOntoDevice carries the steps of a parsed load script onto an emulated device
 * whose root is a host folder owned by DeviceFixture: files from an in-memory distribution,
 * folders, shortcut files and registry values, plus its own record that the application is
 * installed. Request turns script text into an InstallRequest, and each test compares what lands
 * in the host folder and the device registry with what the script asked for. The failure tests pin
 * down which InstallFailure each refusal gives, that sources and room are checked before any
 * write, and that a failure after writing began restores the device's files and registry exactly.
 * Table cases build a fresh DeviceFixture each, so one case's leftovers never reach the next.
 */
#include "standins/services/install_onto_device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <optional>

#include "platform/system/file_faults.h"
#include "platform/system/file_system.h"
#include "standins/services/device_lock.h"
#include "standins/services/tests/device_fixture.h"

namespace standins {
namespace {

using platform::RegistryRoot;
using testing::DeviceFixture;
using testing::FilesInMemory;

// Relative script paths land below this folder: noctaris.exe becomes this folder plus
// \noctaris.exe, and Data/Deep/copy.dat becomes this folder plus \Data\Deep\copy.dat, its forward
// slashes turned into backslashes, as the first test checks.
constexpr const char* kInstallDir = "\\Program Files\\NoctarisPro";

// The distribution always holds the same two files, the program with its flag set and the
// 1000-byte catalogue with it clear.
InstallRequest Request(const std::string& scriptText) {
  auto script = ParseLoadScript(scriptText);
  // On a parse error this records a test failure but does not stop the test, so a bad script shows
  // up as its message.
  EXPECT_TRUE(script.ok()) << script.status.message;
  // The failed branch hands over an empty step list instead of reaching into a result that holds
  // no script.
  return InstallRequest{"NoctarisPro", kInstallDir, script ? std::move(script->steps) : std::vector<InstallStep>{},
                        FilesInMemory({{"noctaris.exe", {"\x7f" "ELF program", true}},
                                       {"starcatalog.dat", {std::string(1000, '*'), false}}})};
}

const std::string kScript =
    "file noctaris.exe\n"
    "file starcatalog.dat \\Windows\\starcatalog.dat\n"
    "folder Maps\n"
    "file starcatalog.dat Data/Deep/copy.dat\n"
    "shortcut \"\\Windows\\Start Menu\\Programs\\NoctarisPro.lnk\" noctaris.exe\n"
    "registry HKCR\\.nxs \"\" string nxsfile\n"
    "registry HKLM\\Software\\Velmora\\NX2KPC Count dword 3\n";

// Each TEST_F gets its own instance, so every test has its own DeviceFixture with its own device,
// temp folder and DeviceFile and DeviceValue helpers.
class InstallOntoDeviceTest : public ::testing::Test, public DeviceFixture {};

TEST_F(InstallOntoDeviceTest, PutsFilesShortcutsAndRegistryEntriesOntoTheDevice) {
  EXPECT_FALSE(IsApplicationInstalled(device, "NoctarisPro"));
  const InstallReport report = InstallOntoDevice(device, Request(kScript));
  ASSERT_EQ(report.failure, InstallFailure::None) << report.problem;
  // Four: the three file steps and the shortcut file; neither the folder step nor the registry
  // steps count.
  EXPECT_EQ(report.filesWritten, 4);

  EXPECT_EQ(DeviceFile("\\Program Files\\NoctarisPro\\noctaris.exe"), "\x7f" "ELF program");
  // Read back with different case in both folder and file name, so device paths are matched
  // without regard to case.
  EXPECT_EQ(DeviceFile("\\windows\\STARCATALOG.DAT"), std::string(1000, '*'));
  EXPECT_EQ(DeviceFile("\\Program Files\\NoctarisPro\\Data\\Deep\\copy.dat"), std::string(1000, '*'));
  // The shortcut's relative target was resolved into the installation folder and is stored quoted.
  EXPECT_EQ(DeviceFile("\\Windows\\Start Menu\\Programs\\NoctarisPro.lnk"),
            "41#\"\\Program Files\\NoctarisPro\\noctaris.exe\"");
  // The folder step makes its folder below the installation folder even though nothing is put into
  // it.
  EXPECT_TRUE(platform::FolderExists(device, "\\Program Files\\NoctarisPro\\Maps"));
  // Programs can be run from the device; data files are not programs.
  struct stat program {}, data {};
  // Device paths map onto host paths below temp/device, backslashes becoming host separators, so
  // stat reads the host mode bits of the installed file.
  ASSERT_EQ(::stat((temp.path() / "device/Program Files/NoctarisPro/noctaris.exe").c_str(), &program), 0);
  ASSERT_EQ(::stat((temp.path() / "device/Windows/starcatalog.dat").c_str(), &data), 0);
  // Only the distribution file whose flag is set comes out runnable by its owner.
  EXPECT_NE(program.st_mode & S_IXUSR, 0u);
  EXPECT_EQ(data.st_mode & S_IXUSR, 0u);

  // An empty value name is the key's default value; string data comes back as std::string and
  // dword data as std::uint32_t.
  EXPECT_EQ(DeviceValue(RegistryRoot::ClassesRoot, ".nxs", ""), platform::RegistryData(std::string("nxsfile")));
  EXPECT_EQ(DeviceValue(RegistryRoot::LocalMachine, "Software\\Velmora\\NX2KPC", "Count"),
            platform::RegistryData(std::uint32_t{3}));
  // Asked in lower case after installing under the mixed-case name, so the installed-application
  // lookup ignores case.
  EXPECT_TRUE(IsApplicationInstalled(device, "noctarispro"));
  // Besides the script's steps the installation writes its own key holding the installation
  // folder; no script line asks for it.
  EXPECT_EQ(DeviceValue(RegistryRoot::LocalMachine, "Software\\Apps\\NoctarisPro", "InstallDir"),
            platform::RegistryData(std::string(kInstallDir)));
}

TEST_F(InstallOntoDeviceTest, ChecksSourcesAndRoomBeforeWritingAnything) {
  // A file the script names is not in the distribution.
  InstallReport report = InstallOntoDevice(device, Request(kScript + "file missing.dat\n"));
  EXPECT_EQ(report.failure, InstallFailure::MissingSource);
  EXPECT_NE(report.problem.find("line 8"), std::string::npos) << report.problem;
  EXPECT_EQ(DeviceFile("\\Program Files\\NoctarisPro\\noctaris.exe"), "(missing)");

  // A device of 1000 bytes already holding its registry has no room for 1000 bytes more.
  SetDeviceValue("Hardware\\Emulation", "StorageBytes", std::uint32_t{1000});
  // The script needs two 1000-byte catalogue copies besides everything else; the message must
  // quote the same figure as bytesNeeded.
  report = InstallOntoDevice(device, Request(kScript));
  EXPECT_EQ(report.failure, InstallFailure::NoRoom);
  EXPECT_NE(report.problem.find("needs " + std::to_string(report.bytesNeeded) + " bytes"), std::string::npos);
  EXPECT_EQ(DeviceFile("\\Windows\\starcatalog.dat"), "(missing)");
  // Not even the installation folder is made: the room check comes before any write.
  EXPECT_FALSE(platform::FolderExists(device, kInstallDir));
}

TEST_F(InstallOntoDeviceTest, AReinstallNeedsRoomOnlyForWhatGrows) {
  ASSERT_EQ(InstallOntoDevice(device, Request(kScript)).failure, InstallFailure::None);
  // Room is set to exactly what the device uses plus 100 bytes. Reinstalling the same script
  // writes files of the same sizes over themselves, so the growth is 0, which fits in 100, and
  // bytesNeeded must report 0.
  SetDeviceValue("Hardware\\Emulation", "StorageBytes", static_cast<std::uint32_t>(DeviceUsedBytes(device) + 100));
  const InstallReport again = InstallOntoDevice(device, Request(kScript));
  EXPECT_EQ(again.failure, InstallFailure::None) << again.problem;
  EXPECT_EQ(again.bytesNeeded, 0u);
}

TEST_F(InstallOntoDeviceTest, ReportsWhatTheDeviceRefuses) {
  struct Case {
    const char* name;
    std::function<void(DeviceFixture&)> prepare;
    std::string script;
    InstallFailure failure;
  };
  // Each case breaks the device in its own way: a plain file where the installation folder goes, a
  // plain file where the folder holding the absolute catalogue path and the shortcut goes, a
  // folder where the program goes, a file step aimed at the device's own registry file, and a
  // registry key name of 256 characters below Software, which parses but must fail on the device.
  const Case cases[] = {
      {"a file where the installation folder goes",
       [](DeviceFixture& f) { platform::testing::WriteHostFile(f.device.hostFolder / "Program Files", "file"); },
       kScript, InstallFailure::FolderNotMade},
      {"a file where a folder of the script goes",
       [](DeviceFixture& f) { platform::testing::WriteHostFile(f.device.hostFolder / "Windows", "file"); }, kScript,
       InstallFailure::FolderNotMade},
      {"a folder where a file goes",
       [](DeviceFixture& f) {
         // A folder occupying the program's path makes the file write fail, not the folder making.
         std::filesystem::create_directories(f.device.hostFolder / "Program Files/NoctarisPro/noctaris.exe");
       },
       kScript, InstallFailure::FileNotWritten},
      {"the device's registry file as a target", [](DeviceFixture&) {}, "file starcatalog.dat \\registry.txt\n",
       InstallFailure::FileNotWritten},
      {"a key name longer than the registry takes", [](DeviceFixture&) {},
       "registry HKLM\\Software\\" + std::string(256, 'k') + "\n", InstallFailure::RegistryNotWritten},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case, separate from the test's own device, so each case's damage stays
    // its own.
    DeviceFixture fixture;
    c.prepare(fixture);
    const InstallReport report = InstallOntoDevice(fixture.device, Request(c.script));
    EXPECT_EQ(report.failure, c.failure) << c.name << ": " << report.problem;
    EXPECT_FALSE(report.problem.empty()) << c.name;
    // Whatever was refused, the application must not be recorded as installed.
    EXPECT_FALSE(IsApplicationInstalled(fixture.device, "NoctarisPro")) << c.name;
  }
  // An unreadable device registry stops the installation before anything is written, and is kept.
  DeviceFixture fixture;
  // A registry file the device cannot read: the installation must refuse before writing any file
  // and leave that file byte for byte.
  platform::testing::WriteHostFile(fixture.device.hostFolder / "registry.txt", "garbage\n");
  EXPECT_EQ(InstallOntoDevice(fixture.device, Request(kScript)).failure, InstallFailure::RegistryNotWritten);
  EXPECT_EQ(fixture.DeviceFile("\\registry.txt"), "garbage\n");
  EXPECT_EQ(fixture.DeviceFile("\\Program Files\\NoctarisPro\\noctaris.exe"), "(missing)");
}

// Every file and folder below the device root with its content, and so the registry too.
std::string DeviceContent(const platform::MachineRoot& device) {
  // A sorted map keys entries by relative path, so two snapshots compare equal whatever order the
  // directory walk yields.
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(device.hostFolder)) {
    // Paths relative to the device root keep the text the same whichever temporary folder the
    // fixture uses.
    const std::string name = entry.path().lexically_relative(device.hostFolder).string();
    entries[name] = entry.is_directory() ? "(folder)" : platform::testing::ReadHostText(entry.path());
  }
  std::string text;
  for (const auto& [name, content] : entries) text += name + ": " + content + "\n";
  return text;
}

// A load that fails on the device takes back what it wrote and puts back what it replaced,
// whichever step fails, and says at which line of the script and where.
TEST_F(InstallOntoDeviceTest, AFailedInstallationLeavesTheDeviceAsItWas) {
  struct Case {
    const char* name;
    std::function<void(DeviceFixture&)> prepare;
    std::string script;
    std::string failingFile;  // a file whose writing fails, when set
    InstallFailure failure;
    // Text the problem must contain: the script line and, where given, the device path.
    std::string where;
    bool wroteFirst = true;  // the failure came after writing began
    platform::AtomicWriteFault fault = platform::AtomicWriteFault::DiskFull;  // of `failingFile`
  };
  // The cases fail at different stages: before writing (a folder already where the catalogue
  // goes), while writing copy.dat on a full disk, when flushing it, at the rename of the catalogue
  // that replaces the old one, and at an appended registry step after every file was placed.
  const Case cases[] = {
      {"a folder where the catalogue goes",
       [](DeviceFixture& f) {
         std::filesystem::remove(f.device.hostFolder / "Windows/starcatalog.dat");
         // The old catalogue becomes a folder of the same name, found before anything is written,
         // so wroteFirst is false and no sentence about taking the installation back is expected.
         std::filesystem::create_directories(f.device.hostFolder / "Windows/starcatalog.dat");
       },
       kScript, "", InstallFailure::FileNotWritten, "line 2: \\Windows\\starcatalog.dat: a folder is in its place",
       false},
      {"the disk fails on the fourth file", [](DeviceFixture&) {}, kScript, "copy.dat", InstallFailure::FileNotWritten,
       "line 4: "},
      // The files are flushed and put in place together, after every one was written.
      {"the fourth file cannot be flushed", [](DeviceFixture&) {}, kScript, "copy.dat", InstallFailure::FileNotWritten,
       "line 4: ", true, platform::AtomicWriteFault::SyncFails},
      {"the replaced catalogue cannot be renamed", [](DeviceFixture&) {}, kScript, "starcatalog.dat",
       InstallFailure::FileNotWritten, "line 2: ", true, platform::AtomicWriteFault::RenameFails},
      {"the last registry step fails", [](DeviceFixture&) {},
       kScript + "registry HKLM\\Software\\" + std::string(256, 'k') + "\n", "", InstallFailure::RegistryNotWritten,
       "line 8: "},
  };
  for (const Case& c : cases) {
    DeviceFixture fixture;
    // What the device held before: a catalogue the installation replaces, a file type it takes over.
    platform::testing::WriteHostFile(fixture.device.hostFolder / "Windows/starcatalog.dat", "the old catalogue");
    // Set before prepare so every case has a file and a registry value that a rollback must put
    // back; the snapshot follows prepare so it holds each case's own damage too.
    fixture.SetDeviceValue(".nxs", "", std::string("oldfile"), RegistryRoot::ClassesRoot);
    c.prepare(fixture);
    const std::string before = DeviceContent(fixture.device);
    InstallReport report;
    {
      // The fault lives in an optional inside this block, so it exists only while
      // InstallOntoDevice runs and is destroyed before the device is read back; cases with no
      // failingFile run with no fault at all.
      std::optional<platform::ScopedFileFault> failing;
      if (!c.failingFile.empty()) failing.emplace(c.fault, c.failingFile);
      report = InstallOntoDevice(fixture.device, Request(c.script));
    }
    EXPECT_EQ(report.failure, c.failure) << c.name << ": " << report.problem;
    EXPECT_NE(report.problem.find(c.where), std::string::npos) << c.name << ": " << report.problem;
    if (c.wroteFirst) {
      EXPECT_NE(report.problem.find("nothing of this installation is left"), std::string::npos)
          << c.name << ": " << report.problem;
    }
    // Even where files had been written and taken back, the report counts none.
    EXPECT_EQ(report.filesWritten, 0) << c.name;
    // Exact equality of the sorted snapshot: every written file gone, the old catalogue text and
    // the old .nxs value back, and no folder left over.
    EXPECT_EQ(DeviceContent(fixture.device), before) << c.name;
  }
}

// The device's storage gives room in whole blocks: many small files need a block each.
TEST_F(InstallOntoDeviceTest, RoomIsCountedInWholeBlocks) {
  // Room in this test is measured in the device's block size, whatever that size is.
  const std::uint64_t block = DeviceBlockBytes(device);
  std::string script;
  // Twenty copies of the 1000-byte catalogue, each under a relative name below the installation
  // folder.
  for (int i = 0; i < 20; ++i) script += "file starcatalog.dat copy" + std::to_string(i) + ".dat\n";
  // Room for the bytes of the files many times over, but not for their blocks.
  SetDeviceValue("Hardware\\Emulation", "StorageBytes",
                 static_cast<std::uint32_t>(DeviceUsedBytes(device) + 10 * block));
  const InstallReport report = InstallOntoDevice(device, Request(script));
  EXPECT_EQ(report.failure, InstallFailure::NoRoom) << report.problem;
  // Each file counts as at least one whole block, so 20 files need at least 20 blocks, more than
  // the 10 given.
  EXPECT_GE(report.bytesNeeded, 20 * block);
  EXPECT_FALSE(platform::FolderExists(device, kInstallDir));
}

TEST_F(InstallOntoDeviceTest, NeedsTheDeviceToItself) {
  {
    // While another holder has the device, a second DeviceLock fails and the installation reports
    // Busy.
    DeviceLock other(device);
    ASSERT_TRUE(other.Held());
    EXPECT_FALSE(DeviceLock(device).Held());
    EXPECT_EQ(InstallOntoDevice(device, Request(kScript)).failure, InstallFailure::Busy);
  }
  // Once the block ends and other is destroyed, the same installation succeeds.
  EXPECT_EQ(InstallOntoDevice(device, Request(kScript)).failure, InstallFailure::None);
  // With the device's host folder removed the installation reports DeviceGone.
  std::filesystem::remove_all(device.hostFolder);
  EXPECT_EQ(InstallOntoDevice(device, Request(kScript)).failure, InstallFailure::DeviceGone);
}

}  // namespace
}  // namespace standins
