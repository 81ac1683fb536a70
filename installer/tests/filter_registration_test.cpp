// The filter stage: the keys and values it writes under HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT
// and each partnership, the uninstall entry, and the log that records all of it.
#include "installer/filter_registration.h"

#include "installer/tests/run_fixture.h"
#include "platform/system/profile_escaping.h"
#include "platform/system/profile_strings.h"

namespace installer {
namespace {

using platform::RegistryRoot;
using testing::kLeftOut;

class FilterRegistration : public testing::RunFixture {
 protected:
  std::string Value(RegistryRoot root, const std::string& key, const std::string& name) {
    platform::Result<platform::RegistryData> value = desktop.registry.QueryValue(root, key, name);
    if (!value) return "<missing>";
    return std::get<std::string>(*value);
  }
  std::filesystem::path LogFile(const std::string& folder) const { return DesktopHost(folder) / "unTarvik.log"; }
  std::string Log(const std::string& folder, const std::string& section, const std::string& key) const {
    return platform::UnescapeProfileValue(platform::ReadProfileString(LogFile(folder), section, key, "<missing>", 4000));
  }
};

TEST_F(FilterRegistration, ChannelTwoWritesTheFilterForTheMachineAndEachPartner) {
  UseAppManager();
  ASSERT_TRUE(desktop.registry.CreateKey(RegistryRoot::CurrentUser,
                                         "Software\\Microsoft\\Windows CE Services\\Partners\\P1"));
  ASSERT_TRUE(desktop.registry.CreateKey(RegistryRoot::CurrentUser,
                                         "Software\\Microsoft\\Windows CE Services\\Partners\\P2"));
  WriteDistribution({{"Settings/LicenseAgreement", kLeftOut}, {"Filter00/HpcToDesktop", "false"},
                     {"Filter00/DeskIcon", kLeftOut}});
  EXPECT_EQ(Install(), 0);
  EXPECT_EQ(ui.events.back(), "filters question");
  const std::string folder = "C:\\Program Files\\Windows CE Services\\Noctaris Pro";
  const std::string library = folder + "\\libnxfilter.so";
  const std::string clsid = "{6C2D1E40-7A1B-4C3D-9E8F-0A1B2C3D4E5F}";
  // Desktop to device: the key of the desktop extension, DefaultImport.
  const std::string machineKey = "SOFTWARE\\Microsoft\\Windows CE Services\\Filters\\.nxd";
  EXPECT_EQ(Value(RegistryRoot::LocalMachine, machineKey, "DefaultImport"), clsid);
  EXPECT_EQ(Value(RegistryRoot::LocalMachine, machineKey + "\\InstalledFilters", clsid), "");
  for (const char* partner : {"P1", "P2"}) {
    const std::string key = std::string("Software\\Microsoft\\Windows CE Services\\Partners\\") + partner + "\\Filters\\.nxd";
    EXPECT_EQ(Value(RegistryRoot::CurrentUser, key, "DefaultImport"), clsid) << partner;
    EXPECT_EQ(Value(RegistryRoot::CurrentUser, key + "\\InstalledFilters", clsid), "") << partner;
  }
  const std::string classKey = "CLSID\\" + clsid;
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, classKey, ""), "Noctaris Sky");
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, classKey + "\\DefaultIcon", ""), "");  // the desktop icon is empty
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, classKey + "\\InProcServer32", ""), library);
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, classKey + "\\InProcServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, classKey + "\\PegasusFilter", "Description"), "Noctaris Sky");
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, classKey + "\\PegasusFilter", "NewExtension"), "nxs");
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, classKey + "\\PegasusFilter", "Import"), "");
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, ".nxd", ""), "nxdfile");
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, "nxdfile", ""), "Noctaris Sky Document");
  EXPECT_FALSE(desktop.registry.KeyExists(RegistryRoot::ClassesRoot, "nxdfile\\DefaultIcon"));
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, ".nxs", ""), "nxsfile");
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, "nxsfile\\DefaultIcon", ""), library + ",1");
  const std::string uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Noctaris";
  EXPECT_EQ(Value(RegistryRoot::LocalMachine, uninstall, "DisplayName"), "Noctaris Pro File Filters");
  EXPECT_EQ(Value(RegistryRoot::LocalMachine, uninstall, "UninstallString"), "\"" + folder + "\\unTarvik.exe\"");
  // The library and the uninstaller lie beside the cabinets; the manager starts after the filters.
  EXPECT_TRUE(std::filesystem::exists(DesktopHost("C:/Program Files/Windows CE Services/Noctaris Pro/unTarvik.exe")));
  EXPECT_EQ(ui.shown, std::vector<int>{163});
  EXPECT_TRUE(RecordHasLineStarting("AppManager"));

  // The log, in the order of the writes: the uninstall entry, the application, the copies,
  // the machine's keys, the partners' keys. A key made on the way to the one asked for has a
  // section of its own, before it, so that the uninstaller can take it back too.
  const std::string logFolder = "C:/Program Files/Windows CE Services/Noctaris Pro";
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", "true"},
      {"HKLM\\" + uninstall, "true"},
      {"HKLM\\SOFTWARE\\Microsoft\\Windows CE Services", "true"},
      {"HKLM\\SOFTWARE\\Microsoft\\Windows CE Services\\Filters", "true"},
      {"HKLM\\" + machineKey, "true"},
      {"HKLM\\" + machineKey + "\\InstalledFilters", "true"},
      {"HKCR\\CLSID", "true"},
      {"HKCR\\" + classKey, "true"},
      {"HKCR\\" + classKey + "\\DefaultIcon", "true"},
      {"HKCR\\" + classKey + "\\InProcServer32", "true"},
      {"HKCR\\" + classKey + "\\PegasusFilter", "true"},
      {"HKCR\\.nxd", "true"},
      {"HKCR\\nxdfile", "true"},
      {"HKCR\\.nxs", "true"},
      {"HKCR\\nxsfile", "true"},
      {"HKCR\\nxsfile\\DefaultIcon", "true"},
      {"HKCU\\Software\\Microsoft\\Windows CE Services\\Partners\\P1\\Filters", "true"},
      {"HKCU\\Software\\Microsoft\\Windows CE Services\\Partners\\P1\\Filters\\.nxd", "true"},
      {"HKCU\\Software\\Microsoft\\Windows CE Services\\Partners\\P1\\Filters\\.nxd\\InstalledFilters", "true"},
      {"HKCU\\Software\\Microsoft\\Windows CE Services\\Partners\\P2\\Filters", "true"},
      {"HKCU\\Software\\Microsoft\\Windows CE Services\\Partners\\P2\\Filters\\.nxd", "true"},
      {"HKCU\\Software\\Microsoft\\Windows CE Services\\Partners\\P2\\Filters\\.nxd\\InstalledFilters", "true"},
  };
  EXPECT_EQ(Log(logFolder, "Counts", "Keys"), std::to_string(keys.size()));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string section = IndexedSection("Key", static_cast<std::int32_t>(i));
    EXPECT_EQ(Log(logFolder, section, "Keypath"), keys[i].first) << section;
    EXPECT_EQ(Log(logFolder, section, "Delete"), keys[i].second) << section;
  }
  // Keys made on the way have no values; the values belong to the keys asked for.
  EXPECT_EQ(Log(logFolder, "Key00", "Values"), "<missing>");
  EXPECT_EQ(Log(logFolder, "Key01", "Values"), "2");
  EXPECT_EQ(Log(logFolder, "Key01_Value01", "Name"), "UninstallString");
  EXPECT_EQ(Log(logFolder, "Key01_Value01", "NewQuoted"), "true");
  EXPECT_EQ(Log(logFolder, "Key04_Value00", "Name"), "DefaultImport");
  EXPECT_EQ(Log(logFolder, "Key06", "Values"), "<missing>");
  EXPECT_EQ(Log(logFolder, "Key08_Value00", "Delete"), "true");
  EXPECT_EQ(Log(logFolder, "Application", "Name"), "Noctaris");
  EXPECT_EQ(Log(logFolder, "Application", "Display"), "Noctaris Pro File Filters");
  // The Application Manager's file and cabinets, copied where there were none, go with the
  // uninstall too.
  const std::vector<std::string> files = {folder + "\\Noctaris.ini", folder + "\\noctaris.cab", folder + "\\data.cab",
                                          library};
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(Log(logFolder, IndexedSection("File", static_cast<std::int32_t>(i)), "Path"), files[i]);
  EXPECT_EQ(Log(logFolder, "Counts", "Files"), std::to_string(files.size()));
}

TEST_F(FilterRegistration, OnlyKeysThisInstallationMadeAreMarkedForDeletion) {
  // Keys that were there are logged when asked for, but not when passed on the way; keys made
  // on the way are logged, and those asked for below an open key continue its path.
  const std::string clsidKey = "CLSID\\{6C2D1E40-7A1B-4C3D-9E8F-0A1B2C3D4E5F}";
  ASSERT_TRUE(desktop.registry.CreateKey(RegistryRoot::ClassesRoot, clsidKey + "\\InProcServer32"));
  ASSERT_TRUE(desktop.registry.CreateKey(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Pegasus"));
  WriteDistribution({{"Settings/LicenseAgreement", kLeftOut}});
  EXPECT_EQ(Install(), 0);
  const std::string folder = "C:/Program Files/Noctaris Pro";
  std::map<std::string, std::string> logged;  // key path -> Delete
  const int count = std::stoi(Log(folder, "Counts", "Keys"));
  for (int key = 0; key < count; ++key)
    logged[Log(folder, IndexedSection("Key", key), "Keypath")] = Log(folder, IndexedSection("Key", key), "Delete");
  const std::map<std::string, std::string> expected = {
      {"HKLM\\SOFTWARE\\Microsoft\\Windows", "true"},
      {"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "true"},
      {"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", "true"},
      {"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Noctaris", "true"},
      {"HKLM\\SOFTWARE\\Microsoft\\Pegasus\\Filters", "true"},
      {"HKLM\\SOFTWARE\\Microsoft\\Pegasus\\Filters\\.nxs", "true"},
      {"HKLM\\SOFTWARE\\Microsoft\\Pegasus\\Filters\\.nxs\\InstalledFilters", "true"},
      {"HKCR\\" + clsidKey, "false"},
      {"HKCR\\" + clsidKey + "\\DefaultIcon", "true"},
      {"HKCR\\" + clsidKey + "\\InProcServer32", "false"},
      {"HKCR\\" + clsidKey + "\\PegasusFilter", "true"},
      {"HKCR\\.nxd", "true"},
      {"HKCR\\nxdfile", "true"},
      {"HKCR\\nxdfile\\DefaultIcon", "true"},
      {"HKCR\\.nxs", "true"},
      {"HKCR\\nxsfile", "true"},
      {"HKCR\\nxsfile\\DefaultIcon", "true"},
  };
  EXPECT_EQ(logged, expected);
  EXPECT_EQ(static_cast<std::size_t>(count), expected.size());
}

TEST_F(FilterRegistration, OldValuesAreLoggedIntactForTheUninstaller) {
  // The class's description exists already, with quotes, a line break and blanks at its ends.
  const std::string clsidKey = "CLSID\\{6C2D1E40-7A1B-4C3D-9E8F-0A1B2C3D4E5F}";
  const std::string old = "\"An older\nfilter\" ";
  ASSERT_TRUE(desktop.registry.CreateKey(RegistryRoot::ClassesRoot, clsidKey));
  ASSERT_TRUE(desktop.registry.SetValue(RegistryRoot::ClassesRoot, clsidKey, "", old));
  ASSERT_TRUE(desktop.registry.CreateKey(RegistryRoot::ClassesRoot, ".nxs"));
  ASSERT_TRUE(desktop.registry.SetValue(RegistryRoot::ClassesRoot, ".nxs", "", "\"quoted\""));
  WriteDistribution({{"Settings/LicenseAgreement", kLeftOut}, {"Filter00/DeskDescription", "100% 'Sky'"}});
  EXPECT_EQ(Install(), 0);
  const std::string folder = "C:/Program Files/Noctaris Pro";
  // Key10 is the class key, not created by this installation (after the Uninstall entry with
  // the five keys above it and the four filter keys).
  EXPECT_EQ(Log(folder, "Key10", "Keypath"), "HKCR\\" + clsidKey);
  EXPECT_EQ(Log(folder, "Key10", "Delete"), "false");
  EXPECT_EQ(Log(folder, "Key10_Value00", "OldValue"), old);
  EXPECT_EQ(Log(folder, "Key10_Value00", "NewValue"), "100% 'Sky'");
  EXPECT_EQ(Log(folder, "Key10_Value00", "Delete"), "false");
  EXPECT_EQ(Log(folder, "Key10_Value00", "OldQuoted"), "<missing>");
  // Every log line is one line: the old text's line break is escaped.
  for (const std::string& line : testing::Lines(testing::ReadFile(LogFile(folder))))
    EXPECT_TRUE(line.empty() || line.front() == '[' || line.find('=') != std::string::npos) << line;
  // A quoted old value gets its marker; the reader strips the quotes, the marker restores them.
  bool found = false;
  for (int key = 0; key < 20 && !found; ++key) {
    const std::string section = IndexedSection("Key", key);
    if (Log(folder, section, "Keypath") != "HKCR\\.nxs") continue;
    found = true;
    EXPECT_EQ(Log(folder, section + "_Value00", "OldValue"), "quoted");
    EXPECT_EQ(Log(folder, section + "_Value00", "OldQuoted"), "true");
  }
  EXPECT_TRUE(found);
}

TEST_F(FilterRegistration, FailuresAndRefusals) {
  struct Case {
    const char* name;
    testing::DescriptionKeys changes;
    std::map<std::string, std::size_t> files;
    std::vector<int> answers;
    bool withPartnersKey;
    ResultCode result;
    std::vector<int> shown;
  };
  const std::string longExtension(300, 'x');
  const std::vector<Case> cases = {
      // The manager is not started after a failure of the filters.
      {"a key that cannot be made", {{"Filter00/HpcExt", longExtension}}, {}, {}, true, 151, {151}},
      {"no Partners key", {}, {}, {}, false, 158, {158}},
      {"uninstaller missing, go on", {}, {{"unTarvik.exe", testing::DistributionFixture::kMissing}}, {ui::kIdYes},
       true, 0, {148, 163}},
      {"uninstaller missing, leave", {}, {{"unTarvik.exe", testing::DistributionFixture::kMissing}},
       {ui::kIdNo, ui::kIdNo, ui::kIdNo, ui::kIdYes}, true, 136, {148, 127, 148, 127}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(SetupHost());
    desktop.registry = platform::Registry();
    UseAppManager();
    if (c.withPartnersKey) {
      ASSERT_TRUE(desktop.registry.CreateKey(RegistryRoot::CurrentUser, "Software\\Microsoft\\Windows CE Services\\Partners"));
    }
    testing::DescriptionKeys changes = c.changes;
    changes["Settings/LicenseAgreement"] = kLeftOut;
    WriteDistribution(changes, c.files);
    ui = testing::FakeUi();
    ui.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(Install(), c.result);
    EXPECT_EQ(ui.shown, c.shown);
  }
}

TEST_F(FilterRegistration, RefusingTheQuestionSkipsTheFilters) {
  WriteDistribution({{"Settings/LicenseAgreement", kLeftOut}});
  ui.installFilters = false;
  EXPECT_EQ(Install(), 0);
  EXPECT_FALSE(desktop.registry.KeyExists(RegistryRoot::LocalMachine,
                                          "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Noctaris"));
  EXPECT_FALSE(std::filesystem::exists(DesktopHost("C:/Program Files/Noctaris Pro")));
  EXPECT_EQ(ui.shown, std::vector<int>{129});
}

TEST(LogQuoteMarkers, MarkTextsTheProfileRulesWouldUnquote) {
  EXPECT_TRUE(IsQuotedText("\"\""));
  EXPECT_FALSE(IsQuotedText("\""));  // one quote is no pair the reader would strip
}

}  // namespace
}  // namespace installer
