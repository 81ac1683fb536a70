// Loading the setup description: the order of its checks, their messages and results, the
// channel decision, and the names that may not leave the setup folder.
#include "installer/setup_description.h"

#include <chrono>

#include "installer/tests/description_fixture.h"

namespace installer {
namespace {

using testing::DescriptionKeys;
using testing::kLeftOut;

// One row of the table below: the base distribution with the keys in `changes` replaced or left
// out and the files in `files` resized or left out, the answers the fake user gives in order, and
// what loading must return, show and decide. For example, "manager refused, user takes the loader"
// answers yes to the one question and ends found, with servicesVersion 1.
struct LoadCase {
  const char* name;
  int generation;  // 1: no Application Manager; 2: registered
  DescriptionKeys changes;
  std::map<std::string, std::size_t> files;  // sizes changed; kMissing leaves a file out
  std::vector<int> answers;
  bool found;                    // the start-up search's result
  std::vector<int> shown;        // messages in order
  std::int32_t servicesVersion;  // after loading (0: not checked)
};

// Marker for a row's `files` map: a file mapped to this value is left out of the distribution
// instead of being written at that size. A size of 0 writes an empty file, as the "empty" rows
// use.
constexpr std::size_t kMissing = std::size_t(-1);

// The tests use the fixture's setup folder, desktop, fake user interface, WriteDistribution and
// InstallAppManager; this class adds nothing of its own.
class LoadSetupDescription : public testing::DistributionFixture {};

// All rows run in one fixture instance, so each row must rebuild every piece of state an earlier
// row could have changed before it loads.
TEST_F(LoadSetupDescription, EveryResultAndItsMessages) {
  // Several rows expect two messages in a fixed order, such as {118, 116} for a missing
  // distributor or filter library, so `ui.shown` is compared whole and in order.
  const std::vector<LoadCase> cases = {
      {"both channels through the loader", 1, {}, {}, {}, true, {}, 1},
      {"both channels through the manager", 2, {}, {}, {}, true, {}, 2},
      {"no CEAppName", 1, {{"Settings/CEAppName", kLeftOut}}, {}, {}, false, {115}, 0},
      {"loader refused", 1, {{"Settings/SupportCE10", "false"}}, {}, {}, false, {161}, 1},
      {"manager refused, user declines", 2, {{"Settings/SupportCE20", "no"}}, {}, {ui::kIdNo}, false, {114}, 2},
      {"manager refused, user takes the loader", 2, {{"Settings/SupportCE20", "no"}}, {}, {ui::kIdYes}, true, {114}, 1},
      {"... and then the load script must exist", 2, {{"Settings/SupportCE20", "no"}}, {{"Noctaris.ld", kMissing}},
       {ui::kIdYes}, false, {114, 135}, 1},
      {"flag in capitals", 1, {{"Settings/SupportCE10", "TRUE"}}, {}, {}, true, {}, 1},
      {"flag 1 is false", 1, {{"Settings/SupportCE10", "1"}}, {}, {}, false, {161}, 1},
      {"no FileVersion", 1, {{"Wizard/FileVersion", kLeftOut}}, {}, {}, false, {115}, 0},
      {"FileVersion 4", 1, {{"Wizard/FileVersion", "4"}}, {}, {}, true, {}, 1},
      {"FileVersion 5", 1, {{"Wizard/FileVersion", "5"}}, {}, {}, false, {117}, 0},
      {"no InstallDir", 1, {{"Settings/InstallDir", kLeftOut}}, {}, {}, false, {115}, 0},
      {"FileCount 0", 1, {{"Wizard/FileCount", "0"}}, {}, {}, false, {115}, 0},
      {"FileCount negative", 1, {{"Wizard/FileCount", "-3"}}, {}, {}, false, {115}, 0},
      {"licence missing", 1, {}, {{"licence.txt", kMissing}}, {}, false, {116}, 0},
      {"licence as large as the dialog shows", 1, {}, {{"licence.txt", kMaxLicenceBytes}}, {}, true, {}, 0},
      {"licence larger than the dialog shows", 1, {}, {{"licence.txt", kMaxLicenceBytes + 1}}, {}, false, {116}, 0},
      {"distributor library missing", 1, {{"Settings/TarvikDLL", "libhooks.so"}}, {}, {}, false, {118, 116}, 0},
      {"filter library empty", 1, {}, {{"libnxfilter.so", 0}}, {}, false, {118, 116}, 0},
      {"filter section missing", 1, {{"Wizard/FileFilterCount", "2"}}, {}, {}, false, {118, 116}, 0},
      {"load script empty", 1, {}, {{"Noctaris.ld", 0}}, {}, false, {135}, 0},
      {"application file empty", 1, {}, {{"libnx.so", 0}}, {}, false, {116}, 0},
      {"file of the manager only is not checked", 1, {{"File01/CEPlatforms", "2"}}, {{"libnx.so", kMissing}}, {}, true,
       {}, 0},
      {"without both channels CEPlatforms is ignored", 1, {{"Settings/SupportCE20", "false"}, {"File01/CEPlatforms", "2"}},
       {{"libnx.so", kMissing}}, {}, false, {116}, 0},
      {"manager: no Cabfiles", 2, {{"Wizard/Cabfiles", kLeftOut}}, {}, {}, false, {115}, 0},
      {"manager: ini missing", 2, {}, {{"Noctaris.ini", kMissing}}, {}, false, {116}, 0},
      {"manager: blank before the comma stays", 2, {{"Wizard/Cabfiles", "noctaris.cab ,data.cab"}}, {}, {}, false,
       {116}, 0},
      {"manager: empty item", 2, {{"Wizard/Cabfiles", "noctaris.cab,,data.cab"}}, {}, {}, false, {116}, 0},
      {"manager: cabinet missing", 2, {}, {{"data.cab", kMissing}}, {}, false, {116}, 0},
      // Names from the description stay in the setup folder.
      {"CEAppName with a folder", 1, {{"Settings/CEAppName", "..\\Noctaris"}}, {}, {}, false, {115}, 0},
      {"licence name with a slash", 1, {{"Settings/LicenseAgreement", "docs/licence.txt"}}, {}, {}, false, {115}, 0},
      {"hook library named ..", 1, {{"Settings/TarvikDLL", "C:\\dist\\.."}}, {}, {}, false, {115}, 0},
      {"cabinet up a folder", 2, {{"Wizard/Cabfiles", "noctaris.cab, ../data.cab"}}, {}, {}, false, {115}, 0},
      {"cabinet in a folder", 2, {{"Wizard/Cabfiles", "sub\\data.cab"}}, {}, {}, false, {115}, 0},
      {"application file with a slash", 1, {{"File01/Filepath", "lib/libnx.so"}}, {}, {}, false, {115}, 0},
      {"InstallDir with a quote", 1, {{"Settings/InstallDir", "\\Program Files\\\"x"}}, {}, {}, false, {115}, 0},
      {"CLSID not a class identifier", 1, {{"Filter00/CLSID", "6C2D1E40-7A1B-4C3D-9E8F"}}, {}, {}, false, {115}, 0},
      {"CLSID in braces already", 1, {{"Filter00/CLSID", "{6C2D1E40-7A1B-4C3D-9E8F-0A1B2C3D4E5F}"}}, {}, {}, false,
       {115}, 0},
      {"extension that is a key path", 1, {{"Filter00/DeskExt", "nxd\\..\\..\\Run"}}, {}, {}, false, {115}, 0},
      {"empty extension", 1, {{"Filter00/HpcExt", kLeftOut}}, {}, {}, false, {115}, 0},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from an empty setup folder, so a file that an earlier row resized or left
    // out is not carried over.
    std::filesystem::remove_all(SetupHost());
    // A fresh registry drops the Application Manager that an earlier generation-2 row registered,
    // so a generation-1 row really has none.
    desktop.registry = platform::Registry();
    if (c.generation == 2) InstallAppManager();
    WriteDistribution(c.changes, c.files);
    // A new fake user interface clears the messages shown in the previous row and any answers it
    // did not use. This row's answers are then queued in the order the questions come.
    ui = testing::FakeUi();
    ui.answers.assign(c.answers.begin(), c.answers.end());
    SetupDescription description;
    description.setupFolder = setupFolder;
    DescriptionContext context{desktop, ui};
    EXPECT_EQ(FindAndLoadSetupDescription(context, description), c.found);
    EXPECT_EQ(ui.shown, c.shown);
    // A 0 in the table means the row does not check the version.
    if (c.servicesVersion != 0) {
      EXPECT_EQ(description.servicesVersion, c.servicesVersion);
    }
  }
}

// The same setup folder is loaded twice, first without a manager and then with one registered, to
// check the fields each channel fills.
TEST_F(LoadSetupDescription, FillsTheRecordOfEachChannel) {
  // File01 gets a mixed-case path and CEPlatforms 1, while the file on disk is written under the
  // lower-cased name at 700 bytes.
  WriteDistribution({{"File01/Filepath", "Windows\\nx.exe.MIPS"}, {"File01/CEPlatforms", "1"}},
                    {{"nx.exe.mips", 700}});
  SetupDescription loader;
  loader.setupFolder = setupFolder;
  DescriptionContext context{desktop, ui};
  ASSERT_TRUE(FindAndLoadSetupDescription(context, loader)) << ::testing::PrintToString(ui.shown);
  // iniPath is given in the desktop's drive-letter and backslash form, not as the host path of the
  // setup folder.
  EXPECT_EQ(loader.iniPath, "C:\\setup\\Tarvik.tdf");
  EXPECT_EQ(loader.ceAppName, "Noctaris");
  EXPECT_EQ(loader.displayName, "Noctaris Pro");
  EXPECT_EQ(loader.deviceInstallDir, "\\Program Files\\Noctaris");
  EXPECT_EQ(loader.licenseFile, "licence.txt");
  EXPECT_EQ(loader.loadScript, "Noctaris.ld");
  EXPECT_TRUE(loader.supportsBothVersions);
  EXPECT_EQ(loader.fileCount, 3);
  EXPECT_EQ(loader.filterCount, 1);
  // The MIPS program is looked for by its lower-cased name and left to the run; the shortcut
  // is not counted.
  EXPECT_EQ(loader.requiredBytes, 3000);
  EXPECT_TRUE(loader.cabList.empty());

  // The manager is registered at a path other than the default one, so appManagerPath must report
  // the registered path and not an assumed one.
  InstallAppManager("C:\\Services\\CEAppMgr.exe");
  // With DisplayName left out, displayName falls back to the CEAppName value, "Noctaris".
  WriteDistribution({{"Settings/DisplayName", kLeftOut}});
  SetupDescription manager;
  manager.setupFolder = setupFolder;
  ASSERT_TRUE(FindAndLoadSetupDescription(context, manager));
  EXPECT_EQ(manager.servicesVersion, 2);
  EXPECT_EQ(manager.displayName, "Noctaris");
  EXPECT_EQ(manager.appManagerPath, "C:\\Services\\CEAppMgr.exe");
  EXPECT_EQ(manager.appManagerIni, "Noctaris.ini");
  // cabList keeps the Cabfiles text as written, including the blank after the comma, and this
  // channel leaves loadScript empty.
  EXPECT_EQ(manager.cabList, "noctaris.cab, data.cab");
  EXPECT_TRUE(manager.loadScript.empty());
}

// The later steps read the description as it was when loading checked it, not as the file
// reads after a change, which no check has seen.
TEST_F(LoadSetupDescription, LaterStepsReadTheDescriptionThatWasChecked) {
  WriteDistribution({});
  SetupDescription description;
  description.setupFolder = setupFolder;
  DescriptionContext context{desktop, ui};
  ASSERT_TRUE(FindAndLoadSetupDescription(context, description)) << ::testing::PrintToString(ui.shown);
  // Reads filter 0 through the reader held in the description, while the file still matches what
  // loading checked.
  const FilterRecord checked = ReadFilter(description.reader, 0);
  // Rewrites the description with an extension that loading rejects and with a different filter
  // library. If the reader read the file again, these values would appear in `later`.
  WriteDistribution({{"Filter00/DeskExt", "nxd\\..\\..\\Run"}, {"Filter00/FilterDll", "other.so"}});
  const FilterRecord later = ReadFilter(description.reader, 0);
  EXPECT_EQ(later.deskExt, checked.deskExt);
  EXPECT_EQ(later.filterDll, checked.filterDll);
  // The reader still reports the 3 File sections of the description that was checked.
  EXPECT_EQ(description.reader.SectionBound("File"), 3);
}

// With no WriteDistribution call the setup folder holds no description, so loading fails and shows
// only message 115.
TEST_F(LoadSetupDescription, AMissingDescriptionIsReported) {
  SetupDescription description;
  description.setupFolder = setupFolder;
  DescriptionContext context{desktop, ui};
  EXPECT_FALSE(FindAndLoadSetupDescription(context, description));
  EXPECT_EQ(ui.shown, std::vector<int>{115});
}

// With FileCount at two billion, loading must stop at the File sections that exist instead of
// stepping through the whole count. The time bound fails the test if it does not.
TEST_F(LoadSetupDescription, AHugeFileCountEndsAtTheSectionsPresent) {
  WriteDistribution({{"Wizard/FileCount", "2000000000"}});
  SetupDescription description;
  description.setupFolder = setupFolder;
  DescriptionContext context{desktop, ui};
  const auto start = std::chrono::steady_clock::now();
  // Both channels supported: the missing sections have no CEPlatforms and are skipped.
  EXPECT_TRUE(FindAndLoadSetupDescription(context, description));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  // Only the sections present are counted, so the total is 3700 bytes, the same figure the
  // scripted run passes to the loader.
  EXPECT_EQ(description.requiredBytes, 3700);
}

// FileNameOnly keeps what follows the last backslash or the drive colon. A forward slash does not
// split the name, so "a/b.txt" comes back whole, and IsPlainFileName rejects it.
TEST(SetupNames, FileNamesClassIdentifiersAndExtensions) {
  EXPECT_EQ(FileNameOnly("C:\\dist\\licence.txt"), "licence.txt");
  EXPECT_EQ(FileNameOnly("C:licence.txt"), "licence.txt");
  EXPECT_EQ(FileNameOnly("a/b.txt"), "a/b.txt");
  EXPECT_EQ(FileNameOnly("plain"), "plain");
  for (const char* good : {"Noctaris", "a b.cab", "x.exe.sh3"}) EXPECT_TRUE(IsPlainFileName(good)) << good;
  // Rejected names: empty, "." and "..", either slash, a drive colon, a line break, a wildcard and
  // a quote.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "c:x", "a\nb", "a*", "a\"b"}) EXPECT_FALSE(IsPlainFileName(bad)) << bad;
  // With the second argument true, the braces are required and hex digits may be in either case; a
  // non-hex digit, or a backslash where a dash belongs, fails.
  EXPECT_TRUE(IsClassIdentifier("{6c2d1e40-7A1B-4C3D-9E8F-0A1B2C3D4E5F}", true));
  EXPECT_FALSE(IsClassIdentifier("6C2D1E40-7A1B-4C3D-9E8F-0A1B2C3D4E5F", true));
  EXPECT_FALSE(IsClassIdentifier("{6C2D1E40-7A1B-4C3D-9E8F-0A1B2C3D4E5G}", true));
  EXPECT_FALSE(IsClassIdentifier("{6C2D1E40\\7A1B-4C3D-9E8F-0A1B2C3D4E5F}", true));
  // Extensions allow letters, "+" and "_"; they reject empty, a dot, a blank, a backslash and a
  // wildcard.
  for (const char* good : {"nxs", "c++", "tar_gz"}) EXPECT_TRUE(IsPlainExtension(good)) << good;
  for (const char* bad : {"", "a.b", "a b", "a\\b", "*"}) EXPECT_FALSE(IsPlainExtension(bad)) << bad;
}

}  // namespace
}  // namespace installer
