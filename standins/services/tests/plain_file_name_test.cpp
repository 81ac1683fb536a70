// Names the device services take from distributions and logs.
#include <gtest/gtest.h>

#include "platform/system/tests/temp_folder.h"
#include "standins/services/plain_file_name.h"

namespace standins {
namespace {

TEST(PlainFileName, OnlyASingleNameStaysInItsFolder) {
  // Only . and .. themselves are refused among dotted names; separators, colons, quote, bar, tab
  // and star make a name not plain.
  for (const char* good : {"noctaris.exe", "NX2000.htp", "a b.txt", "..hidden", "x..y"}) EXPECT_TRUE(IsPlainFileName(good)) << good;
  for (const char* bad : {"", ".", "..", "a\\b", "a/b", "\\a", "/etc/passwd", "C:a", "a:b", "a|b", "a\"b", "a\tb", "a*"})
    EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}

TEST(PlainFileName, FileInFolderMatchesNamesInAnyCase) {
  platform::testing::TempFolder temp;
  platform::testing::WriteHostFile(temp.path() / "Setup/NoctarisPro.LD", "x");
  // Lookup ignores case; a missing name comes back joined as given; a name that is not plain gives
  // InvalidPath.
  EXPECT_EQ(*FileInFolder(temp.path() / "Setup", "noctarispro.ld"), temp.path() / "Setup/NoctarisPro.LD");
  EXPECT_EQ(*FileInFolder(temp.path() / "Setup", "new.txt"), temp.path() / "Setup/new.txt");
  EXPECT_EQ(FileInFolder(temp.path() / "Setup", "..\\secret").status.code, platform::StatusCode::InvalidPath);
}

}  // namespace
}  // namespace standins
