/*
 * Tests for ParseUninstallLog and LogSectionName. They check how a whole log reads into files,
 * keys and values, and that a faulty entry is kept with its problem text instead of failing the
 * log. They also check that only a missing application name or an oversized count refuses the
 * text.
 */
#include "standins/untarvik/uninstall_log.h"

#include <gtest/gtest.h>

namespace standins {
namespace {

TEST(UninstallLog, ReadsEntriesWithTheirOldValues) {
  // The lines end in CRLF. Percent escapes are decoded, so %0D%0A becomes a line break and %25
  // becomes %, while a bare trailing % stays as it is. The root hkcr is matched in lower case.
  // NewValue and NewQuoted are never read.
  const auto log = ParseUninstallLog(
      "[Application]\r\nName=NoctarisPro\r\nDisplay=NoctarisPro File Filters\r\n"
      "[Counts]\r\nFiles=1\r\nKeys=2\r\n"
      "[File00]\r\nPath=C:\\Program Files\\NoctarisPro\\libnxfilter.so\r\n"
      "[Key00]\r\nKeypath=HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\NoctarisPro\r\n"
      "Delete=true\r\nValues=1\r\n"
      "[Key00_Value00]\r\nName=UninstallString\r\nOldValue=\r\nNewValue=\"C:\\x\\unTarvik.exe\"\r\nDelete=true\r\n"
      "NewQuoted=true\r\n"
      "[Key01]\r\nKeypath=hkcr\\nxtfile\r\nDelete=false\r\nValues=3\r\n"
      "[Key01_Value00]\r\nName=\r\nOldValue=\"C:\\Old\\viewer.exe\"\r\nNewValue=x\r\nDelete=false\r\nOldQuoted=true\r\n"
      "[Key01_Value01]\r\nName=Lines\r\nOldValue=one%0D%0Atwo%25 and 100%\r\nDelete=FALSE\r\n"
      "[Key01_Value02]\r\nName=%20Padded%09\r\nOldValue=%27single'\r\nDelete=true\r\n");
  ASSERT_TRUE(log.ok()) << log.status.message;
  EXPECT_EQ(log->application, "NoctarisPro");
  EXPECT_EQ(log->display, "NoctarisPro File Filters");
  ASSERT_EQ(log->files.size(), 1u);
  EXPECT_EQ(log->files[0].path, "C:\\Program Files\\NoctarisPro\\libnxfilter.so");
  ASSERT_EQ(log->keys.size(), 2u);
  EXPECT_EQ(log->keys[0].root, platform::RegistryRoot::LocalMachine);
  EXPECT_EQ(log->keys[0].subkey, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\NoctarisPro");
  EXPECT_TRUE(log->keys[0].remove);

  const LoggedKey& changed = log->keys[1];
  EXPECT_TRUE(changed.problem.empty()) << changed.problem;
  EXPECT_EQ(changed.root, platform::RegistryRoot::ClassesRoot);
  EXPECT_FALSE(changed.remove);
  ASSERT_EQ(changed.values.size(), 3u);
  // An empty Name= is still present, so it gives the default value's name rather than a missing
  // section.
  EXPECT_EQ(changed.values[0].name, "");
  EXPECT_EQ(changed.values[0].oldValue, "\"C:\\Old\\viewer.exe\"");  // the quotes the reader took, given back
  EXPECT_FALSE(changed.values[0].remove);
  // A lone % after "100" is not an escape and passes through unchanged.
  EXPECT_EQ(changed.values[1].oldValue, "one\r\ntwo% and 100%");
  // Delete=FALSE is not the text "true" in any case, so the value is restored rather than removed.
  EXPECT_FALSE(changed.values[1].remove);
  EXPECT_EQ(changed.values[2].name, " Padded\t");
  EXPECT_EQ(changed.values[2].oldValue, "'single'");
  EXPECT_TRUE(changed.values[2].remove);
}

TEST(UninstallLog, AFaultyEntryIsKeptWithItsProblem) {
  // Files=2 with only File00 present makes File01 an entry with no Path.
  const std::string head = "[Application]\nName=NoctarisPro\n[Counts]\nFiles=2\nKeys=5\n[File00]\nPath=C:\\a.so\n";
  const auto log = ParseUninstallLog(head +
                                     "[Key00]\nKeypath=HKEY_NOWHERE\\x\nDelete=true\n"
                                     "[Key01]\nKeypath=HKLM\nDelete=true\n"
                                     "[Key02]\nKeypath=HKCU\\Software\\x\nDelete=false\nValues=2\n"
                                     "[Key02_Value00]\nName=a\nOldValue=1\n"
                                     "[Key03]\nDelete=true\n"
                                     "[Key04]\nKeypath=HKCU\\a\\\\b\nDelete=true\n");
  // Five faulty keys still leave the log parsed, each with its own problem.
  ASSERT_TRUE(log.ok()) << log.status.message;
  EXPECT_TRUE(log->files[0].problem.empty());
  EXPECT_NE(log->files[1].problem.find("no Path"), std::string::npos);
  EXPECT_NE(log->keys[0].problem.find("does not start with HKCR, HKCU, HKLM or HKU"), std::string::npos);
  // A bare HKLM has no subkey.
  EXPECT_NE(log->keys[1].problem.find("not a key below its root"), std::string::npos);
  EXPECT_NE(log->keys[2].problem.find("no section Key02_Value01"), std::string::npos);
  EXPECT_NE(log->keys[3].problem.find("no Keypath"), std::string::npos);
  // The doubled backslash leaves an empty name between a and b.
  EXPECT_NE(log->keys[4].problem.find("not a key below its root"), std::string::npos);
  // With no Display line, the display name falls back to the application name.
  EXPECT_EQ(log->display, "NoctarisPro");
}

TEST(UninstallLog, RefusesWhatIsNoUninstallLog) {
  // The inputs are empty text, a log without [Application] Name, and two counts above the entry
  // cap.
  for (const char* text : {"", "[Counts]\nFiles=1\n[File00]\nPath=C:\\a\n",
                           "[Application]\nName=x\n[Counts]\nKeys=4294967295\n",
                           "[Application]\nName=x\n[Counts]\nFiles=100001\n"})
    EXPECT_FALSE(ParseUninstallLog(text).ok()) << text;
  // Indices are padded to at least two digits, and longer ones are kept whole.
  EXPECT_EQ(LogSectionName("Key", 7), "Key07");
  EXPECT_EQ(LogSectionName("File", 100), "File100");
}

}  // namespace
}  // namespace standins
