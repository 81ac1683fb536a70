// Names and paths the device services take from distributions and logs.
#include <gtest/gtest.h>

#include "platform/system/tests/temp_folder.h"
#include "standins/services/desktop_paths.h"
#include "standins/services/plain_file_name.h"

namespace standins {
namespace {

TEST(PlainFileName, OnlyASingleNameStaysInItsFolder) {
  // Dots are refused only as the whole name; a leading or inner double dot is allowed. The empty
  // name, any separator, colon, quote, bar, tab or star is refused.
  for (const char* good : {"noctaris.exe", "NX2000.htp", "a b.txt", "..hidden", "x..y"}) EXPECT_TRUE(IsPlainFileName(good)) << good;
  for (const char* bad : {"", ".", "..", "a\\b", "a/b", "\\a", "/etc/passwd", "C:a", "a:b", "a|b", "a\"b", "a\tb", "a*"})
    EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}

TEST(PlainFileName, FileInFolderMatchesNamesInAnyCase) {
  platform::testing::TempFolder temp;
  platform::testing::WriteHostFile(temp.path() / "Setup/NoctarisPro.LD", "x");
  // An existing file is found whatever the case of the name asked for; a name with no match comes
  // back joined as given, and a name that is not plain gives InvalidPath.
  EXPECT_EQ(*FileInFolder(temp.path() / "Setup", "noctarispro.ld"), temp.path() / "Setup/NoctarisPro.LD");
  EXPECT_EQ(*FileInFolder(temp.path() / "Setup", "new.txt"), temp.path() / "Setup/new.txt");
  EXPECT_EQ(FileInFolder(temp.path() / "Setup", "..\\secret").status.code, platform::StatusCode::InvalidPath);
}

TEST(DesktopPaths, DrivesLieBelowTheDesktopRootAndZIsTheHost) {
  platform::testing::TempFolder temp;
  const std::filesystem::path desktop = temp.path() / "desktop";
  platform::testing::WriteHostFile(desktop / "C:/Program Files/NoctarisPro/unTarvik.log", "x");
  platform::testing::WriteHostFile(temp.path() / "Setup Folder/Tarvik.tdf", "x");

  // Each drive letter is a folder below the desktop root, and every part of the path is matched
  // without regard to case.
  EXPECT_EQ(*MapDesktopPath(desktop, "c:\\program files\\NOCTARISPRO\\untarvik.log"),
            desktop / "C:/Program Files/NoctarisPro/unTarvik.log");
  const std::string setup = HostToDesktopPath(temp.path() / "Setup Folder" / "tarvik.TDF");
  // Host paths come back under Z:, which maps onto the host root.
  EXPECT_EQ(setup.substr(0, 3), "Z:\\");
  EXPECT_EQ(*MapDesktopPath(desktop, setup), temp.path() / "Setup Folder/Tarvik.tdf");
  EXPECT_EQ(HostToDesktopPath("/"), "Z:\\");
  EXPECT_EQ(*MapDesktopPath(desktop, "z:\\"), "/");

  // Refused: climbing above a drive or host root, host-style paths, rooted paths with no drive,
  // and drive-relative paths.
  for (const char* refused : {"C:\\..\\..\\etc\\passwd", "Z:\\tmp\\..\\..\\etc", "/etc/passwd", "\\Windows", "C:relative"})
    EXPECT_EQ(MapDesktopPath(desktop, refused).status.code, platform::StatusCode::InvalidPath) << refused;
}

}  // namespace
}  // namespace standins
