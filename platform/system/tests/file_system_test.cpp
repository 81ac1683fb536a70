/*
 * Tests the file operations that act through the machine path mapping. The operations covered are
 * writes and reads with a size cap, existence checks, folder listings filtered by wildcard
 * patterns, delete, rename and copy with their status codes, copies held in an AtomicFileBatch
 * until Commit, and the refusal of any path that would leave the root. Desktop-only helpers are
 * tested too: creating a single folder, the read-only attribute and short path names. Each
 * operation takes a MachineRoot and a machine path and returns a Status or a Result carrying a
 * code.
 */
#include "platform/system/file_system.h"

#include <gtest/gtest.h>

#include "platform/system/atomic_file.h"
#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::ReadHostText;
using testing::TempFolder;
using testing::WriteHostFile;

class DeviceFiles : public ::testing::Test {
 protected:
  TempFolder temp;
  // temp is declared first, so it is built before device reads its path.
  MachineRoot device{temp.path(), MachineKind::Device};
};

TEST_F(DeviceFiles, WriteThenReadInAnyCase) {
  ASSERT_TRUE(CreateFolder(device, "\\Windows\\Start Menu"));
  // The write goes into the "Windows" folder just created, though it is spelled differently, and
  // the file keeps the spelling given.
  ASSERT_TRUE(WriteWholeFile(device, "\\windows\\Nx-User.txt", "M31 0.7 41.3\n"));
  EXPECT_TRUE(FileExists(device, "\\WINDOWS\\nx-user.TXT"));
  // FileExists is false for a folder.
  EXPECT_FALSE(FileExists(device, "\\Windows"));
  EXPECT_TRUE(FolderExists(device, "\\windows\\start menu"));
  EXPECT_EQ(ReadHostText(temp.path() / "Windows" / "Nx-User.txt"), "M31 0.7 41.3\n");
  Result<std::string> content = ReadWholeFile(device, "\\WINDOWS\\NX-USER.TXT", 1024);
  ASSERT_TRUE(content) << content.status.message;
  EXPECT_EQ(*content, "M31 0.7 41.3\n");
}

TEST_F(DeviceFiles, ReadRefusesFilesOverTheLimitAndReportsMissingOnes) {
  WriteHostFile(temp.path() / "big.dat", std::string(100, 'x'));
  // The limit is inclusive: a 100-byte file reads with a limit of 100 but is refused with 99.
  EXPECT_TRUE(ReadWholeFile(device, "\\big.dat", 100));
  Result<std::string> tooBig = ReadWholeFile(device, "\\big.dat", 99);
  ASSERT_FALSE(tooBig);
  EXPECT_EQ(tooBig.status.code, StatusCode::TooLarge);
  EXPECT_EQ(ReadWholeFile(device, "\\missing.dat", 100).status.code, StatusCode::NotFound);
  // A write into a missing folder fails with NotFound rather than creating the folder.
  EXPECT_EQ(WriteWholeFile(device, "\\No Folder\\x.txt", "x").code, StatusCode::NotFound);
}

TEST_F(DeviceFiles, ListFolderMatchesPatternsCaseInsensitivelyInOrder) {
  for (const char* name : {"b.NXS", "a.nxs", "C.nxs", "notes.txt", "nxs"}) WriteHostFile(temp.path() / "Docs" / name, "12345");
  std::filesystem::create_directories(temp.path() / "Docs" / "Sub.nxs");
  // The pattern is matched without regard to case, and folders are listed as well as files.
  Result<std::vector<FolderEntry>> listed = ListFolder(device, "\\docs", "*.nxs");
  ASSERT_TRUE(listed) << listed.status.message;
  std::vector<std::string> names;
  for (const FolderEntry& e : *listed) names.push_back(e.name + (e.isFolder ? "/" : ":" + std::to_string(e.sizeBytes)));
  // Entries come sorted without regard to case (a, b, C, Sub), sizes count bytes, and the
  // extensionless "nxs" does not match "*.nxs".
  EXPECT_EQ(names, (std::vector<std::string>{"a.nxs:5", "b.NXS:5", "C.nxs:5", "Sub.nxs/"}));
  // "*.*" matches all six entries, the extensionless "nxs" included.
  EXPECT_EQ(ListFolder(device, "\\Docs", "*.*")->size(), 6u);
  EXPECT_EQ(ListFolder(device, "\\Nowhere").status.code, StatusCode::NotFound);
}

TEST(Wildcards, MatchLikeTheMachines) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // Notable cases: "*.*" matches a name with no dot, an empty pattern matches nothing, "*" matches
  // an empty name, and "abcabd" needs the match to restart after a false start on "abc".
  const Case cases[] = {
      {"sky.nxs", "*.nxs", true},   {"sky.NXS", "*.nxs", true},    {"sky.nxs.bak", "*.nxs", false},
      {"a.b.nxs", "*.nxs", true},   {"abc", "a?c", true},          {"ac", "a?c", false},
      {"anything", "*", true},      {"noextension", "*.*", true},  {"abcabd", "*abd", true},
      {"x", "", false},             {"", "*", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST_F(DeviceFiles, DeleteRenameAndCopy) {
  ASSERT_TRUE(CreateFolder(device, "\\Docs"));
  ASSERT_TRUE(WriteWholeFile(device, "\\Docs\\a.txt", "A"));
  ASSERT_TRUE(WriteWholeFile(device, "\\Docs\\b.txt", "B"));

  // Renaming onto another existing file is refused, even when the source is spelled differently
  // from the disk.
  EXPECT_EQ(RenameEntry(device, "\\docs\\A.TXT", "\\Docs\\B.txt").code, StatusCode::AlreadyExists);
  // When the source and target differ only in case, the rename goes ahead and the old spelling is
  // gone afterwards.
  EXPECT_TRUE(RenameEntry(device, "\\docs\\a.txt", "\\Docs\\A.TXT"));  // only the case changes
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "Docs" / "A.TXT"));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "Docs" / "a.txt"));

  // Without overwrite the copy is refused, and the target keeps its content.
  EXPECT_EQ(CopyFile(device, "\\Docs\\A.TXT", "\\Docs\\b.txt", false).code, StatusCode::AlreadyExists);
  EXPECT_EQ(ReadHostText(temp.path() / "Docs" / "b.txt"), "B");
  EXPECT_TRUE(CopyFile(device, "\\Docs\\A.TXT", "\\Docs\\b.txt", true));
  EXPECT_EQ(ReadHostText(temp.path() / "Docs" / "b.txt"), "A");

  EXPECT_EQ(DeleteFolder(device, "\\Docs").code, StatusCode::NotEmpty);
  EXPECT_TRUE(DeleteFile(device, "\\DOCS\\a.txt"));
  EXPECT_TRUE(DeleteFile(device, "\\DOCS\\b.txt"));
  EXPECT_EQ(DeleteFile(device, "\\DOCS\\b.txt").code, StatusCode::NotFound);
  EXPECT_TRUE(DeleteFolder(device, "\\docs"));
  EXPECT_FALSE(FolderExists(device, "\\Docs"));
  // The root itself can be neither deleted nor renamed.
  EXPECT_EQ(DeleteFolder(device, "\\").code, StatusCode::InvalidPath);
  EXPECT_EQ(RenameEntry(device, "\\", "\\").code, StatusCode::InvalidPath);
  EXPECT_EQ(RenameEntry(device, "\\", "\\Elsewhere").code, StatusCode::InvalidPath);
}

// A copy added to a batch replaces its target at the Commit only, with the source's permissions
// (a program copied stays runnable, a read-only file stays read-only).
TEST_F(DeviceFiles, ABatchedCopyIsPlacedAtCommitWithTheSourcePermissions) {
  namespace fs = std::filesystem;
  // The first set keeps the file runnable, and the second makes it read-only.
  for (const fs::perms permissions : {fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
                                      fs::perms::owner_read | fs::perms::group_read}) {
    SCOPED_TRACE(static_cast<int>(permissions));
    const fs::path source = temp.path() / "setup.exe";
    const fs::path target = temp.path() / "copy.exe";
    // The source is made again each round so that it has only the permissions set below.
    fs::remove(source);
    WriteHostFile(source, "program");
    WriteHostFile(target, "old");
    fs::permissions(source, permissions);
    AtomicFileBatch batch;
    ASSERT_TRUE(CopyFile(device, "\\setup.exe", "\\copy.exe", true, batch));
    // Until Commit the target still holds its old content.
    EXPECT_EQ(ReadHostText(target), "old");
    ASSERT_TRUE(batch.Commit());
    EXPECT_EQ(ReadHostText(target), "program");
    EXPECT_EQ(fs::status(target).permissions(), permissions);
    // Write permission is given back so that the next round can overwrite both files.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(source, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST_F(DeviceFiles, RefusedPathsTouchNothingOutsideTheRoot) {
  TempFolder outside;
  WriteHostFile(outside.path() / "victim.txt", "keep");
  // One path climbs out through ".." to a sibling temporary folder, and the other is that folder's
  // host path.
  const std::string escape = "\\..\\" + outside.path().filename().string() + "\\victim.txt";
  const std::string hostPath = (outside.path() / "victim.txt").string();
  for (const std::string& path : {escape, hostPath}) {
    EXPECT_EQ(WriteWholeFile(device, path, "overwritten").code, StatusCode::InvalidPath);
    EXPECT_EQ(DeleteFile(device, path).code, StatusCode::InvalidPath);
    EXPECT_EQ(CopyFile(device, path, "\\copy.txt", true).code, StatusCode::InvalidPath);
    EXPECT_EQ(RenameEntry(device, "\\x", path).code, StatusCode::InvalidPath);
    EXPECT_FALSE(ReadWholeFile(device, path, 100));
  }
  EXPECT_EQ(ReadHostText(outside.path() / "victim.txt"), "keep");
  // The device root stays empty, so no refused call has created anything, not even the copy
  // target.
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(DesktopFiles, SingleFoldersAttributesAndShortNames) {
  TempFolder temp;
  const MachineRoot desktop{temp.path(), MachineKind::Desktop};
  ASSERT_TRUE(CreateFolder(desktop, "C:\\Program Files"));
  // Only the last component is created, and the existing parent is matched without regard to case.
  EXPECT_TRUE(CreateSingleFolder(desktop, "C:\\program files\\Noctaris"));
  EXPECT_EQ(CreateSingleFolder(desktop, "C:\\Program Files\\Noctaris").code, StatusCode::AlreadyExists);
  // When the parent is missing the call fails with NotFound, and the parent is not created either.
  EXPECT_EQ(CreateSingleFolder(desktop, "C:\\Missing\\Noctaris").code, StatusCode::NotFound);
  EXPECT_FALSE(FolderExists(desktop, "C:\\Missing"));

  WriteHostFile(temp.path() / "C:" / "Program Files" / "Noctaris" / "a.cab", "cab");
  const std::string file = "C:\\Program Files\\Noctaris\\a.cab";
  ASSERT_TRUE(SetReadOnly(desktop, file, true));
  EXPECT_TRUE(*IsReadOnly(desktop, file));
  ASSERT_TRUE(SetReadOnly(desktop, file, false));
  EXPECT_FALSE(*IsReadOnly(desktop, file));
  EXPECT_EQ(IsReadOnly(desktop, "C:\\nothing").status.code, StatusCode::NotFound);

  // For an existing file, the short name returned equals the path as given, while a missing file
  // gives NotFound and a '|' in the path gives InvalidPath.
  EXPECT_EQ(*ShortPathName(desktop, file), file);
  EXPECT_EQ(ShortPathName(desktop, "C:\\Program Files\\none.ini").status.code, StatusCode::NotFound);
  EXPECT_EQ(ShortPathName(desktop, "C:\\a|b").status.code, StatusCode::InvalidPath);
}

}  // namespace
}  // namespace platform
