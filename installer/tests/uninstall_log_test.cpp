// The uninstall log: written whole, once per step, and carried over by an installation that goes
// over an earlier one of the same application.
#include "installer/uninstall_log.h"

#include "platform/system/profile_escaping.h"
#include "platform/system/profile_strings.h"

#include "installer/tests/installer_test_support.h"

namespace installer {
namespace {

using platform::RegistryRoot;

// Each test works on its own log file inside a scratch folder.
class UninstallLogTest : public ::testing::Test {
 protected:
  platform::ProfileDocument Saved() const { return platform::ProfileDocument::Parse(testing::ReadFile(file)); }
  std::string Entry(const std::string& section, const std::string& key) const {
    // Parses the file again on every call; a missing entry yields "(missing)", which no expected
    // value equals, so the assertion fails.
    return platform::UnescapeProfileValue(Saved().Value(section, key).value_or("(missing)"));
  }

  testing::ScratchFolder scratch;
  const std::filesystem::path file = scratch.path() / "unTarvik.log";
};

TEST_F(UninstallLogTest, RecordsReachTheFileWhenTheStepSavesThem) {
  // Open without an application name must not take this text over; it stays on disk until Save.
  testing::WriteFile(file, "the previous log");
  UninstallLog log;
  log.Open(file);
  log.RecordFile("C:\\dest\\a.cab");
  log.RecordRootKey(RegistryRoot::ClassesRoot, ".nxt", true);
  // An empty name with no earlier value of that name lands on the key just recorded, as
  // Key00_Value00.
  log.RecordValue("", "", "nxtfile", true);
  // Recording alone writes nothing to disk.
  EXPECT_EQ(testing::ReadFile(file), "the previous log");
  ASSERT_TRUE(log.Save());
  EXPECT_EQ(Entry("File00", "Path"), "C:\\dest\\a.cab");
  EXPECT_EQ(Entry("Key00", "Keypath"), "HKCR\\.nxt");
  EXPECT_EQ(Entry("Key00_Value00", "NewValue"), "nxtfile");
  EXPECT_EQ(Entry("Counts", "Keys"), "1");
}

// What the first installation created stays to be deleted, and a value keeps the text it had
// before the first installation, however often the application is installed again.
TEST_F(UninstallLogTest, AnInstallationOverAnEarlierOneKeepsWhatTheFirstCreated) {
  // Runs one first installation, then two over it; keys created only by the first installation are
  // passed false later.
  const std::string clsid = "CLSID\\{5C1E8F3A-7B2D-4E61-9A0C-3D4B6E8F1A27}";
  const auto install = [&](bool first) {
    UninstallLog log;
    log.Open(file, "NoctarisPro");
    log.RecordRootKey(RegistryRoot::LocalMachine, "SOFTWARE\\Uninstall\\NoctarisPro", true);
    log.RecordValue("UninstallString", first ? "" : "\"C:\\a\\unTarvik.exe\"", "\"C:\\a\\unTarvik.exe\"", first);
    log.RecordApplication("NoctarisPro", "NoctarisPro File Filters");
    log.RecordFile("C:\\a\\libnxfilter.so");
    log.RecordRootKey(RegistryRoot::ClassesRoot, clsid, first);
    log.RecordValue("", first ? "" : "Settings", "Settings", first);
    // Continues the CLSID root path, so it becomes Key02.
    log.RecordSubkey("InProcServer32", first);
    log.RecordValue("", first ? "" : "C:\\a\\libnxfilter.so", "C:\\a\\libnxfilter.so", first);
    log.RecordRootKey(RegistryRoot::ClassesRoot, ".nxt", false);
    // The old text is quoted only on the first run; it is the one kept.
    log.RecordValue("", first ? "\"Old.Document\"" : "nxtfile", "nxtfile", false);
    ASSERT_TRUE(log.Save());
  };
  install(true);
  const std::string once = testing::ReadFile(file);
  install(false);
  install(false);
  // The takeover reproduces the first log exactly, so repeated installations change nothing.
  EXPECT_EQ(testing::ReadFile(file), once);
  // The four keys: the uninstall entry, the CLSID, its InProcServer32 subkey and .nxt.
  EXPECT_EQ(Entry("Counts", "Keys"), "4");
  EXPECT_EQ(Entry("Counts", "Files"), "1");
  EXPECT_EQ(Entry("Key01", "Keypath"), "HKCR\\" + clsid);
  EXPECT_EQ(Entry("Key02", "Keypath"), "HKCR\\" + clsid + "\\InProcServer32");
  for (const char* key : {"Key00", "Key01", "Key02"}) EXPECT_EQ(Entry(key, "Delete"), "true") << key;
  EXPECT_EQ(Entry("Key02_Value00", "Delete"), "true");
  // .nxt existed before any installation, so it is never deleted.
  EXPECT_EQ(Entry("Key03", "Delete"), "false");
  // The parser strips the quotes; OldQuoted records that they were there.
  EXPECT_EQ(Entry("Key03_Value00", "OldValue"), "Old.Document");
  EXPECT_EQ(Entry("Key03_Value00", "OldQuoted"), "true");
  EXPECT_EQ(Entry("Key03_Value00", "Delete"), "false");
}

// A log naming another application is ignored and replaced by the first Save.
TEST_F(UninstallLogTest, AnotherApplicationsLogIsNotTakenOver) {
  UninstallLog other;
  other.Open(file, "Other");
  other.RecordApplication("Other", "Other File Filters");
  other.RecordRootKey(RegistryRoot::ClassesRoot, ".oth", true);
  ASSERT_TRUE(other.Save());
  UninstallLog log;
  log.Open(file, "NoctarisPro");
  EXPECT_EQ(log.KeyCount(), 0);
  log.RecordApplication("NoctarisPro", "NoctarisPro File Filters");
  ASSERT_TRUE(log.Save());
  EXPECT_EQ(Entry("Application", "Name"), "NoctarisPro");
  EXPECT_EQ(Entry("Counts", "Keys"), "0");
}

}  // namespace
}  // namespace installer
