/*
 * Tests MapToHost, which turns a machine path into a host path below the machine root folder. A
 * Device path starts with a backslash, and a Desktop path starts with a drive letter that becomes
 * a folder under the root. Each component that exists is matched without regard to case, and a
 * missing component keeps the spelling given. The tests also check the refusals, which all fail
 * with InvalidPath, the order in which ResolveMachineRootFolder picks a root, and the desktop
 * drive Z:, which maps to the host file system, together with its inverse, DesktopPathOfHostPath.
 */
#include "platform/system/device_paths.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;
using testing::WriteHostFile;

TEST(DevicePaths, ExistingComponentsAreFoundInAnyCase) {
  TempFolder temp;
  WriteHostFile(temp.path() / "Windows" / "StarCatalog.dat", "x");
  const MachineRoot device{temp.path(), MachineKind::Device};
  // Both the folder and the file are spelled differently from what is on disk, yet the path on
  // disk is returned.
  Result<std::filesystem::path> host = MapToHost(device, "\\WINDOWS\\starcatalog.DAT");
  ASSERT_TRUE(host) << host.status.message;
  EXPECT_EQ(*host, temp.path() / "Windows" / "StarCatalog.dat");
}

TEST(DevicePaths, MissingComponentsKeepTheGivenSpelling) {
  TempFolder temp;
  std::filesystem::create_directories(temp.path() / "My Documents");
  const MachineRoot device{temp.path(), MachineKind::Device};
  // The existing folder takes its spelling from the disk. Nothing below it exists, so "New Folder"
  // and "Sky.NXS" stay as written.
  Result<std::filesystem::path> host = MapToHost(device, "\\my documents\\New Folder\\Sky.NXS");
  ASSERT_TRUE(host) << host.status.message;
  EXPECT_EQ(*host, temp.path() / "My Documents" / "New Folder" / "Sky.NXS");
}

// Every mix of exact, other-case and missing folders and files, with a symlink that leads
// nowhere on the way: each component is matched as it would be on its own.
TEST(DevicePaths, EachComponentIsMatchedWhateverTheOthersAre) {
  TempFolder temp;
  WriteHostFile(temp.path() / "Windows" / "StarCatalog.dat", "x");
  std::filesystem::create_directories(temp.path() / "Windows" / "Fonts");
  // The symlink's target does not exist, so it checks that a dangling entry is still matched by
  // its name.
  std::filesystem::create_symlink(temp.path() / "nowhere", temp.path() / "Windows" / "Gone");
  const MachineRoot device{temp.path(), MachineKind::Device};
  const struct {
    const char* path;
    const char* host;
  } cases[] = {
      {"\\Windows\\StarCatalog.dat", "Windows/StarCatalog.dat"},
      {"\\Windows\\STARCATALOG.DAT", "Windows/StarCatalog.dat"},
      {"\\Windows\\New.dat", "Windows/New.dat"},
      {"\\windows\\StarCatalog.dat", "Windows/StarCatalog.dat"},
      {"\\windows\\New.dat", "Windows/New.dat"},
      {"\\Windows\\fonts\\a.ttf", "Windows/Fonts/a.ttf"},
      {"\\Windows\\Fonts", "Windows/Fonts"},
      {"\\Windows\\gone", "Windows/Gone"},
      {"\\Windows\\gone\\x.dat", "Windows/Gone/x.dat"},
      {"\\Temp\\Windows\\x.dat", "Temp/Windows/x.dat"},
  };
  for (const auto& c : cases) {
    Result<std::filesystem::path> host = MapToHost(device, c.path);
    ASSERT_TRUE(host) << c.path << ": " << host.status.message;
    EXPECT_EQ(*host, temp.path() / c.host) << c.path;
  }
}

TEST(DevicePaths, ExactSpellingWinsOverOtherCases) {
  TempFolder temp;
  WriteHostFile(temp.path() / "abc", "lower");
  WriteHostFile(temp.path() / "ABC", "upper");
  const MachineRoot device{temp.path(), MachineKind::Device};
  // With both spellings on disk, the exact one is returned for each request.
  EXPECT_EQ(*MapToHost(device, "\\ABC"), temp.path() / "ABC");
  EXPECT_EQ(*MapToHost(device, "\\abc"), temp.path() / "abc");
  // No exact match: the choice is the same every time (first in case-insensitive order).
  EXPECT_EQ(*MapToHost(device, "\\Abc"), temp.path() / "ABC");
}

TEST(DevicePaths, SeparatorsAndDotsAreNormalised) {
  TempFolder temp;
  const MachineRoot device{temp.path(), MachineKind::Device};
  // The root alone maps to the root folder itself. Forward slashes count as separators, and ".",
  // doubled separators and a trailing separator are dropped.
  EXPECT_EQ(*MapToHost(device, "\\"), temp.path());
  EXPECT_EQ(*MapToHost(device, "\\Windows/./x.txt"), temp.path() / "Windows" / "x.txt");
  EXPECT_EQ(*MapToHost(device, "\\Windows\\\\x.txt\\"), temp.path() / "Windows" / "x.txt");
}

TEST(DevicePaths, DesktopDrivesAreFoldersBelowTheRoot) {
  TempFolder temp;
  std::filesystem::create_directories(temp.path() / "C:" / "Program Files");
  const MachineRoot desktop{temp.path(), MachineKind::Desktop};
  // The lowercase drive letter and "PROGRAM FILES" match the existing "C:" and "Program Files"
  // folders, and the missing "Velmora" keeps its spelling.
  EXPECT_EQ(*MapToHost(desktop, "c:\\PROGRAM FILES\\Velmora"), temp.path() / "C:" / "Program Files" / "Velmora");
  // A drive with no folder on disk still maps to a folder of that name under the root.
  EXPECT_EQ(*MapToHost(desktop, "D:"), temp.path() / "D:");
}

TEST(DevicePaths, PathsThatCouldLeaveTheRootAreRefused) {
  struct Case {
    MachineKind kind;
    std::string path;
    std::string reason;  // part of the message
  };
  // Each case must fail with InvalidPath and a message containing the reason. The NUL case uses
  // the length constructor so that the NUL stays inside the string. The long case is one character
  // over kMaxMachinePathLength. The ".." cases climb above the root even after going down first.
  const Case cases[] = {
      {MachineKind::Device, "\\..\\..\\etc\\passwd", "\"..\""},
      {MachineKind::Device, "\\Windows\\..\\..", "\"..\""},
      {MachineKind::Device, "\\..", "\"..\""},
      {MachineKind::Device, "/etc/passwd", "host path"},
      {MachineKind::Desktop, "/etc/passwd", "host path"},
      {MachineKind::Device, std::string("\\Windows\\a\0b", 12), "NUL"},
      {MachineKind::Device, "C:\\Windows", "drive letters"},
      {MachineKind::Device, "Windows\\x", "start with"},
      {MachineKind::Device, "\\\\server\\share", "network"},
      {MachineKind::Device, "\\a\nb", "control character"},
      {MachineKind::Device, "\\a:b", "':'"},
      {MachineKind::Device, "\\*.nxs", "'*'"},
      {MachineKind::Device, "", "empty"},
      {MachineKind::Device, "\\" + std::string(kMaxMachinePathLength, 'a'), "longer than"},
      {MachineKind::Desktop, "\\Program Files", "drive"},
      {MachineKind::Desktop, "C:Program Files", "drive-relative"},
      {MachineKind::Desktop, "C:\\x\\..\\..\\..", "\"..\""},
  };
  TempFolder temp;
  for (const Case& c : cases) {
    const MachineRoot root{temp.path(), c.kind};
    Result<std::filesystem::path> host = MapToHost(root, c.path);
    ASSERT_FALSE(host) << c.path << " mapped to " << host->string();
    EXPECT_EQ(host.status.code, StatusCode::InvalidPath) << c.path;
    EXPECT_NE(host.status.message.find(c.reason), std::string::npos) << c.path << ": " << host.status.message;
  }
}

// Environment lookups read the fixture's map instead of the process environment. The lambda
// captures this, so later changes to variables are seen on the next call.
class RootFolderResolution : public ::testing::Test {
 protected:
  EnvironmentLookup Environment() const {
    return [this](const std::string& name) -> std::optional<std::string> {
      auto it = variables.find(name);
      return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
  }
  // Only HOME is set at first, so the HOME fallback is the first result the tests see.
  std::map<std::string, std::string> variables{{"HOME", "/home/someone"}};
};

// The sources are tried in this order: the given folder, the kind's own root variable, an absolute
// XDG_DATA_HOME, and then HOME/.local/share. A relative XDG_DATA_HOME is skipped. The root
// variable for the device does not change the desktop root, and a given folder is returned as
// written, trailing slash included.
TEST_F(RootFolderResolution, FirstOfCommandLineEnvironmentXdgHome) {
  EXPECT_EQ(*ResolveMachineRootFolder(MachineKind::Device, std::nullopt, Environment()),
            "/home/someone/.local/share/noctaris/device");
  variables["XDG_DATA_HOME"] = "relative/ignored";
  EXPECT_EQ(*ResolveMachineRootFolder(MachineKind::Desktop, std::nullopt, Environment()),
            "/home/someone/.local/share/noctaris/desktop");
  variables["XDG_DATA_HOME"] = "/data";
  EXPECT_EQ(*ResolveMachineRootFolder(MachineKind::Device, std::nullopt, Environment()), "/data/noctaris/device");
  variables["NOCTARIS_DEVICE_ROOT"] = "/env/device";
  EXPECT_EQ(*ResolveMachineRootFolder(MachineKind::Device, std::nullopt, Environment()), "/env/device");
  EXPECT_EQ(*ResolveMachineRootFolder(MachineKind::Desktop, std::nullopt, Environment()), "/data/noctaris/desktop");
  EXPECT_EQ(*ResolveMachineRootFolder(MachineKind::Device, std::string("/given/"), Environment()), "/given/");
}

TEST_F(RootFolderResolution, RelativeFolderIsMadeAbsoluteAndNoHomeIsAnError) {
  Result<std::filesystem::path> relative = ResolveMachineRootFolder(MachineKind::Device, std::string("dev"), Environment());
  ASSERT_TRUE(relative);
  // A relative given folder is joined to the current directory.
  EXPECT_EQ(*relative, std::filesystem::current_path() / "dev");
  variables.clear();
  // With every variable cleared and no folder given, resolution fails, and the message points to
  // the --device-root option.
  Result<std::filesystem::path> none = ResolveMachineRootFolder(MachineKind::Device, std::nullopt, Environment());
  ASSERT_FALSE(none);
  EXPECT_NE(none.status.message.find("--device-root"), std::string::npos);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(DesktopHostDrive, DriveZIsTheHostFileSystem) {
  TempFolder temp;
  WriteHostFile(temp.path() / "Setup" / "Tarvik.tdf", "x");
  // The desktop root is a subfolder, so a match through Z: can only come from the host path, not
  // from the root.
  const MachineRoot desktop{temp.path() / "desktop", MachineKind::Desktop};
  // After "Z:" comes a host absolute path with forward slashes, and its components are matched
  // without regard to case like any others.
  const std::string setup = "Z:" + temp.path().string() + "/setup/TARVIK.TDF";
  Result<std::filesystem::path> host = MapToHost(desktop, setup);
  ASSERT_TRUE(host) << host.status.message;
  EXPECT_EQ(*host, temp.path() / "Setup" / "Tarvik.tdf");
  // "z:\" is the host's own root folder.
  EXPECT_EQ(*MapToHost(desktop, "z:\\"), std::filesystem::path("/"));
  // Refusals stay: nothing climbs out with "..", even from the host drive.
  EXPECT_EQ(MapToHost(desktop, "Z:\\tmp\\..\\etc").status.code, StatusCode::InvalidPath);
}

TEST(DesktopHostDrive, HostPathsGetTheirDesktopPath) {
  TempFolder temp;
  const MachineRoot desktop{temp.path() / "desktop", MachineKind::Desktop};
  struct Case {
    std::filesystem::path host;
    std::string desktopPath;  // empty: refused
  };
  // Paths inside the desktop root's drive folders become drive paths, and all other host paths go
  // under Z: with backslashes. A drive folder alone gives the drive's root, and "." and trailing
  // slashes are dropped. A ':' or '?' in a name, a relative path, or a 300-character name is
  // refused.
  const Case cases[] = {
      {"/home/user/setup", "Z:\\home\\user\\setup"},
      {"/", "Z:\\"},
      {"/home/user/./setup/", "Z:\\home\\user\\setup"},
      {temp.path() / "desktop" / "C:" / "Program Files", "C:\\Program Files"},
      {temp.path() / "desktop" / "D:", "D:\\"},
      {"/home/a:b", ""},
      {"/home/what?", ""},
      {"relative/folder", ""},
      {"/" + std::string(300, 'a'), ""},
  };
  for (const Case& c : cases) {
    Result<std::string> path = DesktopPathOfHostPath(desktop, c.host);
    if (c.desktopPath.empty()) {
      EXPECT_FALSE(path) << c.host;
      continue;
    }
    ASSERT_TRUE(path) << c.host << ": " << path.status.message;
    EXPECT_EQ(*path, c.desktopPath);
    // And back again.
    std::string back = c.host.lexically_normal().string();
    // lexically_normal keeps a trailing slash, which MapToHost never returns, so it is removed
    // unless the path is "/" itself.
    if (back.size() > 1 && back.back() == '/') back.pop_back();
    EXPECT_EQ(MapToHost(desktop, *path)->string(), back) << c.host;
  }
}

}  // namespace
}  // namespace platform
