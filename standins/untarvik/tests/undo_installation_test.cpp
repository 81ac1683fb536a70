/*
 * Checks that UndoInstallation, fed the uninstall log that LoggedInstallation writes, returns a
 * desktop's registry and destination folder to what they held before, and that the unTarvik
 * program does the same when run. SetUp fills the desktop registry with entries the installation
 * must not disturb and snapshots it as text; Install then creates and changes keys and values and
 * copies a file, logging each change, and Undo parses the log afresh and undoes it. The tests
 * compare the registry text with the snapshot and check which entries the report lists as undone
 * or not undone: exact restoration, a second run changing nothing, partial failure, refusal
 * outside the destination or on an unreadable registry, keys made on the way, and keys other
 * programs added later.
 */
#include "standins/untarvik/undo_installation.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/system/registry_text.h"
#include "standins/untarvik/tests/logged_installation.h"

namespace standins {
namespace {

using platform::RegistryRoot;
using platform::testing::ReadHostText;
using platform::testing::WriteHostFile;

// A class key name used below CLSID, as filter value data and as a value name.
constexpr const char* kClsid = "{5C1E8F3A-7B2D-4E61-9A0C-3D4B6E8F1A27}";

class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // What the desktop held before: a partnership, another application's entries, and file
    // types the filters take over. The filter folders are made by the installation.
    platform::Registry registry = platform::Registry::Open(desktop / platform::kRegistryFileName);
    // An ASSERT inside this lambda returns only from the lambda, so a failed step ends that call
    // and SetUp goes on with the next.
    const auto set = [&](RegistryRoot root, const std::string& key, const std::string& name, platform::RegistryData data) {
      ASSERT_TRUE(registry.CreateKey(root, key));
      ASSERT_TRUE(registry.SetValue(root, key, name, std::move(data)));
    };
    set(RegistryRoot::LocalMachine, std::string(kUninstallKeyPrefix) + "Other", "DisplayName", std::string("Other"));
    set(RegistryRoot::ClassesRoot, ".nxt", "", std::string("OldApp.Document"));
    set(RegistryRoot::ClassesRoot, ".nxt", "Content Type", std::string("text/plain"));
    set(RegistryRoot::ClassesRoot, "nxtfile", "", std::string("\"C:\\Old\\viewer.exe\""));
    set(RegistryRoot::ClassesRoot, "nxtfile", "Odd", std::string(" padded\r\nlines 100% "));
    set(RegistryRoot::ClassesRoot, "CLSID\\{00000000-0000-0000-0000-000000000001}", "", std::string("Other class"));
    set(RegistryRoot::CurrentUser, "Software\\Microsoft\\Windows CE Services\\Partners\\P1", "DisplayName", std::string("Pocket"));
    // A file in the destination that the log never names; undoing must leave it.
    WriteHostFile(install.Destination() / "NoctarisPro.cab", "not logged: copied by the other channel");
    // The snapshot every restoring test compares against.
    before = RegistryText();
  }

  // The filter stage of an installation, recorded as the installer records it.
  void Install() {
    const std::string uninstall = std::string(kUninstallKeyPrefix) + "NoctarisPro";
    // Forced: the Uninstall entry is logged for deletion even if it had been there.
    install.Key(RegistryRoot::LocalMachine, "HKLM", uninstall, true);
    install.Value("DisplayName", "NoctarisPro File Filters");
    install.Value("UninstallString", "\"C:\\Program Files\\Windows CE Services\\NoctarisPro\\unTarvik.exe\"");
    install.File("libnxfilter.so", "ELF filter");
    install.Key(RegistryRoot::LocalMachine, "HKLM", "SOFTWARE\\Microsoft\\Windows CE Services\\Filters\\.nxs");
    install.Value("DefaultExport", kClsid);
    install.Key(RegistryRoot::LocalMachine, "HKLM", "SOFTWARE\\Microsoft\\Windows CE Services\\Filters\\.nxs\\InstalledFilters");
    // A value new to its key is logged with Delete=true whatever its text, so undoing removes it.
    install.Value(kClsid, "");
    install.Key(RegistryRoot::ClassesRoot, "HKCR", std::string("CLSID\\") + kClsid);
    install.Value("", "NoctarisPro Settings Text");
    install.Key(RegistryRoot::ClassesRoot, "HKCR", std::string("CLSID\\") + kClsid + "\\DefaultIcon");
    // An empty default value set to empty is logged for deletion, since an empty default counts as
    // absent in the log.
    install.Value("", "");
    install.Key(RegistryRoot::ClassesRoot, "HKCR", ".nxt");
    // .nxt existed, so the key is logged as kept while OldApp.Document is logged as the old text
    // to put back.
    install.Value("", "nxtfile");
    install.Key(RegistryRoot::ClassesRoot, "HKCR", "nxtfile");
    install.Value("", "NoctarisPro Settings Text");
    // The old text holds padding, CRLF and a percent sign; it must survive the log's escaping and
    // come back exactly.
    install.Value("Odd", "changed");
    install.Key(RegistryRoot::ClassesRoot, "HKCR", ".nxs");
    install.Value("", "nxsfile");
    // A partner pass opens keys again, which are then logged as existing.
    install.Key(RegistryRoot::CurrentUser, "HKCU",
                "Software\\Microsoft\\Windows CE Services\\Partners\\P1\\Filters\\.nxs");
    install.Value("DefaultExport", kClsid);
    install.Key(RegistryRoot::LocalMachine, "HKLM", "SOFTWARE\\Microsoft\\Windows CE Services\\Filters\\.nxs");
    install.Value("DefaultExport", kClsid);
    // A value set twice in one key.
    install.Key(RegistryRoot::ClassesRoot, "HKCR", ".nxt");
    // Two sets of one value in one key: the log holds the old texts nxtfile and second, and
    // undoing must still end at OldApp.Document, the text from before the installation.
    install.Value("", "second");
    install.Value("", "third");
    // Only now is unTarvik.log written; until this call the log file does not exist.
    install.Finish();
  }

  // Parses the log from disk on each call, so calling Undo twice runs the same log twice.
  UndoReport Undo() {
    const auto log = ParseUninstallLog(ReadHostText(install.Log()));
    EXPECT_TRUE(log.ok()) << log.status.message;
    return UndoInstallation(*log, DesktopPlaces{desktop, install.Destination()});
  }

  // Reopens the registry file each time, so the text reflects what is on disk.
  std::string RegistryText() const {
    return platform::FormatRegistryText(platform::Registry::Open(desktop / platform::kRegistryFileName).Tree());
  }

  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }

  // Declaration order matters: desktop is built from temp and install from desktop, and the
  // LoggedInstallation constructor already makes the destination folder and starts the log's
  // Application section before SetUp runs.
  platform::testing::TempFolder temp;
  std::filesystem::path desktop = temp.path() / "desktop";
  testing::LoggedInstallation install{desktop};
  std::string before;
};

TEST_F(UndoTest, PutsTheRegistryAndTheFilesBackExactly) {
  Install();
  // Makes sure the installation changed something, so equality after undoing is not trivially
  // true.
  ASSERT_NE(RegistryText(), before);
  const UndoReport report = Undo();
  EXPECT_TRUE(report.Complete()) << Joined(report.notUndone);
  EXPECT_EQ(RegistryText(), before);
  EXPECT_FALSE(std::filesystem::exists(install.Destination() / "libnxfilter.so"));
  EXPECT_TRUE(std::filesystem::exists(install.Destination() / "NoctarisPro.cab"));
  // The report names a removed file by its desktop path.
  EXPECT_NE(Joined(report.undone).find("Removed C:\\Program Files\\Windows CE Services\\NoctarisPro\\libnxfilter.so"),
            std::string::npos);

  // Undoing again finds everything undone already and changes nothing.
  const UndoReport again = Undo();
  EXPECT_TRUE(again.Complete()) << Joined(again.notUndone);
  EXPECT_EQ(RegistryText(), before);
  // It says so, and claims no deletion of keys that were not there.
  EXPECT_EQ(Joined(again.undone).find("Deleted "), std::string::npos) << Joined(again.undone);
  // Keys already absent are listed as Already gone, with root abbreviation and path.
  EXPECT_NE(Joined(again.undone).find("Already gone: HKCR\\CLSID\\" + std::string(kClsid)), std::string::npos)
      << Joined(again.undone);
}

TEST_F(UndoTest, SaysWhatItCouldNotUndoAndUndoesTheRest) {
  Install();
  // Since the installation the filter library became a folder and the nxtfile key was deleted.
  std::filesystem::remove(install.Destination() / "libnxfilter.so");
  // A folder where the logged file was, and the nxtfile key deleted next: these must be the only
  // two entries not undone.
  std::filesystem::create_directories(install.Destination() / "libnxfilter.so");
  {
    platform::Registry registry = platform::Registry::Open(desktop / platform::kRegistryFileName);
    ASSERT_TRUE(registry.DeleteKey(RegistryRoot::ClassesRoot, "nxtfile"));
  }
  const UndoReport report = Undo();
  EXPECT_FALSE(report.Complete());
  const std::string failed = Joined(report.notUndone);
  EXPECT_EQ(report.notUndone.size(), 2u) << failed;
  EXPECT_NE(failed.find("File00 (C:\\Program Files\\Windows CE Services\\NoctarisPro\\libnxfilter.so): a folder is there now"),
            std::string::npos) << failed;
  // Entries are named by log section, Key08 counting every logged key including the ones made on
  // the way, then by desktop path or key path and the reason.
  EXPECT_NE(failed.find("Key08 (HKCR\\nxtfile): the key is no longer there"), std::string::npos) << failed;

  // Everything else is back, and the Uninstall entry stays for another run.
  platform::Registry after = platform::Registry::Open(desktop / platform::kRegistryFileName);
  // .nxt has its old value back although nxtfile failed: one failure does not stop the rest.
  EXPECT_EQ(std::get<std::string>(*after.QueryValue(RegistryRoot::ClassesRoot, ".nxt", "")), "OldApp.Document");
  EXPECT_FALSE(after.KeyExists(RegistryRoot::ClassesRoot, std::string("CLSID\\") + kClsid));
  EXPECT_TRUE(after.KeyExists(RegistryRoot::ClassesRoot, "CLSID\\{00000000-0000-0000-0000-000000000001}"));
  // The Uninstall entry stays so a later run can finish.
  EXPECT_TRUE(after.KeyExists(RegistryRoot::LocalMachine, std::string(kUninstallKeyPrefix) + "NoctarisPro"));
}

TEST_F(UndoTest, TouchesNoFileOutsideItsFolderAndNoUnreadableRegistry) {
  // Three file paths that leave the destination: a Z: host path, a path climbing out with .., and
  // a host-style path; plus a key deletion, on a registry file that cannot be read.
  const auto log = ParseUninstallLog(
      "[Application]\nName=NoctarisPro\n[Counts]\nFiles=3\nKeys=1\n"
      "[File00]\nPath=Z:" + (temp.path() / "outside.txt").string() + "\n"
      "[File01]\nPath=C:\\Program Files\\Windows CE Services\\NoctarisPro\\..\\..\\x\n"
      "[File02]\nPath=/etc/hostname\n"
      "[Key00]\nKeypath=HKCR\\.nxt\nDelete=true\n");
  ASSERT_TRUE(log.ok());
  WriteHostFile(temp.path() / "outside.txt", "keep");
  WriteHostFile(desktop / "registry.txt", "not a registry\n");
  const UndoReport report = UndoInstallation(*log, DesktopPlaces{desktop, install.Destination()});
  // Four refusals, one per entry, and nothing done; the outside file and the unreadable registry
  // file stay as they were.
  EXPECT_EQ(report.notUndone.size(), 4u) << Joined(report.notUndone);
  EXPECT_TRUE(report.undone.empty());
  EXPECT_EQ(ReadHostText(temp.path() / "outside.txt"), "keep");
  EXPECT_EQ(ReadHostText(desktop / "registry.txt"), "not a registry\n");
}

TEST_F(UndoTest, KeysMadeOnTheWayGoTooAndTheListOfProgramsLast) {
  // A desktop without any list of programs: the installation makes the whole path of its
  // Uninstall entry, and logs each key it made on the way, outermost first.
  ASSERT_TRUE(platform::Registry::Open(desktop / platform::kRegistryFileName).DeleteKey(RegistryRoot::LocalMachine, "SOFTWARE"));
  before = RegistryText();
  Install();
  const auto log = ParseUninstallLog(ReadHostText(install.Log()));
  ASSERT_TRUE(log.ok());
  // The first three logged keys are parents of the Uninstall entry made on the way, outermost
  // first, each for deletion.
  const std::vector<std::string> expected = {"HKLM\\SOFTWARE", "HKLM\\SOFTWARE\\Microsoft",
                                             "HKLM\\SOFTWARE\\Microsoft\\Windows"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log->keys[i].keyPath, expected[i]);
    EXPECT_TRUE(log->keys[i].remove);
  }

  // While something cannot be undone, the entry and the keys above it stay.
  std::filesystem::remove(install.Destination() / "libnxfilter.so");
  std::filesystem::create_directories(install.Destination() / "libnxfilter.so");
  // With a file not undone the Uninstall entry stays, and so do the keys above it.
  EXPECT_FALSE(Undo().Complete());
  EXPECT_TRUE(platform::Registry::Open(desktop / platform::kRegistryFileName)
                  .KeyExists(RegistryRoot::LocalMachine, std::string(kUninstallKeyPrefix) + "NoctarisPro"));
  // With the folder gone the file counts as already gone, so this run completes and also deletes
  // the keys made on the way, leaving the registry as before.
  std::filesystem::remove(install.Destination() / "libnxfilter.so");
  const UndoReport report = Undo();
  EXPECT_TRUE(report.Complete()) << Joined(report.notUndone);
  EXPECT_EQ(RegistryText(), before);
}

TEST_F(UndoTest, KeysOtherProgramsPutIntoMadeKeysStay) {
  ASSERT_TRUE(platform::Registry::Open(desktop / platform::kRegistryFileName).DeleteKey(RegistryRoot::LocalMachine, "SOFTWARE"));
  Install();
  // After the installation, two other programs list themselves beside it.
  const std::string later = std::string(kUninstallKeyPrefix) + "Later";
  const std::string otherFilter = "SOFTWARE\\Microsoft\\Windows CE Services\\Filters\\.doc";
  {
    platform::Registry registry = platform::Registry::Open(desktop / platform::kRegistryFileName);
    for (const std::string& key : {later, otherFilter}) {
      ASSERT_TRUE(registry.CreateKey(RegistryRoot::LocalMachine, key));
      ASSERT_TRUE(registry.SetValue(RegistryRoot::LocalMachine, key, "", std::string("theirs")));
    }
  }
  const UndoReport report = Undo();
  EXPECT_TRUE(report.Complete()) << Joined(report.notUndone);
  platform::Registry after = platform::Registry::Open(desktop / platform::kRegistryFileName);
  for (const std::string& key : {later, otherFilter})
    EXPECT_EQ(std::get<std::string>(*after.QueryValue(RegistryRoot::LocalMachine, key, "")), "theirs") << key;
  // The application's own keys go, while made parents now holding other programs' keys stay, which
  // the report states as Kept.
  EXPECT_FALSE(after.KeyExists(RegistryRoot::LocalMachine, std::string(kUninstallKeyPrefix) + "NoctarisPro"));
  EXPECT_FALSE(after.KeyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows CE Services\\Filters\\.nxs"));
  EXPECT_NE(Joined(report.undone).find("Kept HKLM\\SOFTWARE\\Microsoft\\Windows CE Services\\Filters: other programs"),
            std::string::npos)
      << Joined(report.undone);
}

// The program, run headless on a log beside a copy of itself, as the uninstall list starts it.
TEST_F(UndoTest, TheUninstallerTakesItAllBackAndThenItself) {
  Install();
  WriteHostFile(install.Destination() / "unTarvik.exe", "the uninstaller's copy");
  // Without the unlogged cab file the destination can end up empty, and the whole folder, log and
  // program copy included, must be gone afterwards.
  std::filesystem::remove(install.Destination() / "NoctarisPro.cab");
  const std::string out = (temp.path() / "out.txt").string();
  // UNTARVIK_PROGRAM is the built program's path; --desktop-root names the desktop and the log is
  // given by its desktop path. Input comes from /dev/null so nothing waits on it, and all output
  // goes to a file shown on failure.
  const std::string command = std::string(UNTARVIK_PROGRAM) + " --desktop-root '" + desktop.string() +
                              "' 'C:\\Program Files\\Windows CE Services\\NoctarisPro\\unTarvik.log' < /dev/null > '" + out + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadHostText(out);
  EXPECT_NE(ReadHostText(out).find("NoctarisPro File Filters was removed from this computer."), std::string::npos)
      << ReadHostText(out);
  EXPECT_EQ(RegistryText(), before);
  EXPECT_FALSE(std::filesystem::exists(install.Destination()));
}

// Started as the Uninstall entry starts it, with no arguments, from the folder of the log: it
// acts on the desktop it lies in, not on the one the environment names.
TEST_F(UndoTest, TheUninstallerActsOnTheDesktopItLiesIn) {
  Install();
  // The program runs from inside the destination with no arguments, as the Uninstall entry would
  // start it.
  std::filesystem::copy_file(UNTARVIK_PROGRAM, install.Destination() / "unTarvik.exe");
  std::filesystem::remove(install.Destination() / "NoctarisPro.cab");
  const std::filesystem::path other = temp.path() / "other";
  std::filesystem::copy(desktop, other, std::filesystem::copy_options::recursive);
  const std::string otherBefore = ReadHostText(other / platform::kRegistryFileName);
  const std::string out = (temp.path() / "out.txt").string();
  // The environment names a full copy of the desktop; the program must still act on the desktop
  // its own folder lies in and leave the copy's registry unchanged.
  const std::string command = "NOCTARIS_DESKTOP_ROOT='" + other.string() + "' '" +
                              (install.Destination() / "unTarvik.exe").string() + "' < /dev/null > '" + out + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadHostText(out);
  EXPECT_EQ(RegistryText(), before);
  EXPECT_EQ(ReadHostText(other / platform::kRegistryFileName), otherBefore);
  EXPECT_FALSE(std::filesystem::exists(install.Destination()));

  // A log that lies on no desktop needs the desktop named.
  const std::filesystem::path loose = temp.path() / "loose";
  std::filesystem::create_directories(loose);
  std::filesystem::copy_file(UNTARVIK_PROGRAM, loose / "unTarvik.exe");
  // A log holding just an Application section, in a folder that lies below no desktop root; with
  // no desktop named, the run must exit with status 2 and leave the other desktop's registry as it
  // was.
  WriteHostFile(loose / "unTarvik.log", "[Application]\r\nName=NoctarisPro\r\n");
  const int looseStatus = std::system(("'" + (loose / "unTarvik.exe").string() + "' < /dev/null > /dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(looseStatus));
  EXPECT_EQ(WEXITSTATUS(looseStatus), 2);
  EXPECT_EQ(ReadHostText(other / platform::kRegistryFileName), otherBefore);
}

}  // namespace
}  // namespace standins
