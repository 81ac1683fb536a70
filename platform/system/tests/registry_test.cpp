#include "platform/system/registry.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/system/file_faults.h"
#include "platform/system/random.h"
#include "platform/system/registry_text.h"
#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::ReadHostText;
using testing::TempFolder;
using testing::WriteHostFile;

constexpr RegistryRoot kHklm = RegistryRoot::LocalMachine;
constexpr std::string_view kSettingsKey = "Software\\Velmora\\NX2KPC";

std::vector<std::uint8_t> AllByteValues() {
  std::vector<std::uint8_t> bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<std::uint8_t>(b));
  return bytes;
}

class RegistryFile : public ::testing::Test {
 protected:
  TempFolder temp;
  std::filesystem::path file = temp.path() / std::string(kRegistryFileName);
};

TEST_F(RegistryFile, EveryValueTypeAndNestedKeysSurviveTheFile) {
  const std::string awkwardText = "C:\\Program Files\\x \"quoted\" 100% \t\n\r\x7f end \xc3\xa9";
  {
    Registry registry = Registry::Open(file);
    ASSERT_TRUE(registry.LoadProblem().empty());
    ASSERT_TRUE(registry.CreateKey(kHklm, kSettingsKey));
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Settings", AllByteValues()));
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "", awkwardText));
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Count", std::uint32_t{0xfffffffe}));
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Empty", std::vector<std::uint8_t>{}));
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "name \"with\" %", std::string()));
    ASSERT_TRUE(registry.CreateKey(RegistryRoot::ClassesRoot, ".nxs\\Shell\\Open"));
    ASSERT_TRUE(registry.CreateKey(RegistryRoot::Users, "Empty Key"));
    ASSERT_TRUE(registry.SetValue(RegistryRoot::CurrentUser, "", "At root", std::uint32_t{7}));
  }  // every change was saved as it was made
  Registry reopened = Registry::Open(file);
  ASSERT_TRUE(reopened.LoadProblem().empty()) << reopened.LoadProblem();
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(*reopened.QueryValue(kHklm, kSettingsKey, "settings")), AllByteValues());
  EXPECT_EQ(std::get<std::string>(*reopened.QueryValue(kHklm, kSettingsKey, "")), awkwardText);
  EXPECT_EQ(std::get<std::uint32_t>(*reopened.QueryValue(kHklm, kSettingsKey, "COUNT")), 0xfffffffeu);
  EXPECT_TRUE(std::get<std::vector<std::uint8_t>>(*reopened.QueryValue(kHklm, kSettingsKey, "Empty")).empty());
  EXPECT_EQ(TypeOf(*reopened.QueryValue(kHklm, kSettingsKey, "NAME \"WITH\" %")), RegistryValueType::String);
  EXPECT_TRUE(reopened.KeyExists(RegistryRoot::ClassesRoot, ".NXS\\shell\\open"));
  EXPECT_TRUE(reopened.KeyExists(RegistryRoot::Users, "empty key"));
  EXPECT_EQ(std::get<std::uint32_t>(*reopened.QueryValue(RegistryRoot::CurrentUser, "", "at root")), 7u);
  EXPECT_EQ(FormatRegistryText(reopened.Tree()), ReadHostText(file));
}

TEST_F(RegistryFile, TheFileIsReadableText) {
  Registry registry = Registry::Open(file);
  ASSERT_TRUE(registry.CreateKey(kHklm, kSettingsKey));
  ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Settings", std::vector<std::uint8_t>{0x00, 0x1f, 0xff}));
  ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Path", std::string("C:\\x \"y\"")));
  ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Count", std::uint32_t{10}));
  const std::string text = ReadHostText(file);
  EXPECT_NE(text.find("key \"HKEY_LOCAL_MACHINE\\Software\\Velmora\\NX2KPC\"\n"
                      "value \"Settings\" binary 00 1f ff\n"
                      "value \"Path\" string \"C:\\x %22y%22\"\n"
                      "value \"Count\" dword 0x0000000a\n"),
            std::string::npos)
      << text;
}

TEST(Registry, NamesAreCaseInsensitiveAndKeepTheirFirstSpelling) {
  Registry registry;
  bool created = false;
  ASSERT_TRUE(registry.CreateKey(kHklm, "Software\\Velmora\\", &created));
  EXPECT_TRUE(created);
  ASSERT_TRUE(registry.CreateKey(kHklm, "SOFTWARE\\velmora", &created));
  EXPECT_FALSE(created);
  ASSERT_TRUE(registry.SetValue(kHklm, "software\\VELMORA", "Value", std::string("a")));
  ASSERT_TRUE(registry.SetValue(kHklm, "software\\VELMORA", "VALUE", std::uint32_t{1}));  // replaces, type too
  EXPECT_EQ(*registry.SubkeyNames(kHklm, ""), std::vector<std::string>{"Software"});
  EXPECT_EQ(*registry.SubkeyNames(kHklm, "software"), std::vector<std::string>{"Velmora"});
  Result<std::vector<RegistryValue>> values = registry.Values(kHklm, "Software\\Velmora");
  ASSERT_EQ(values->size(), 1u);
  EXPECT_EQ((*values)[0].name, "Value");
  EXPECT_EQ(TypeOf((*values)[0].data), RegistryValueType::Dword);
}

TEST(Registry, EnumerationOrderAndDeletion) {
  Registry registry;
  for (const char* key : {"Root\\beta", "Root\\Alpha\\Deep\\Deeper", "Root\\gamma", "Root\\ALPHA2"})
    ASSERT_TRUE(registry.CreateKey(kHklm, key));
  for (const char* value : {"z", "a", "m"}) ASSERT_TRUE(registry.SetValue(kHklm, "Root", value, std::string(value)));
  EXPECT_EQ(*registry.SubkeyNames(kHklm, "root"), (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "gamma"}));
  std::vector<std::string> valueNames;
  for (const RegistryValue& v : *registry.Values(kHklm, "Root")) valueNames.push_back(v.name);
  EXPECT_EQ(valueNames, (std::vector<std::string>{"z", "a", "m"}));

  ASSERT_TRUE(registry.DeleteValue(kHklm, "Root", "A"));
  EXPECT_EQ(registry.QueryValue(kHklm, "Root", "a").status.code, StatusCode::NotFound);
  EXPECT_EQ(registry.DeleteValue(kHklm, "Root", "a").code, StatusCode::NotFound);
  ASSERT_TRUE(registry.DeleteKey(kHklm, "ROOT\\alpha"));  // with everything below it
  EXPECT_FALSE(registry.KeyExists(kHklm, "Root\\Alpha\\Deep"));
  EXPECT_TRUE(registry.KeyExists(kHklm, "Root\\Alpha2"));
  EXPECT_EQ(registry.DeleteKey(kHklm, "Root\\Alpha").code, StatusCode::NotFound);
  EXPECT_EQ(registry.DeleteKey(kHklm, "").code, StatusCode::InvalidPath);
}

TEST(Registry, MissingKeysAndBadPathsAreErrors) {
  Registry registry;
  EXPECT_EQ(registry.SetValue(kHklm, "Absent", "v", std::uint32_t{1}).code, StatusCode::NotFound);
  EXPECT_FALSE(registry.KeyExists(kHklm, "Absent"));
  EXPECT_EQ(registry.QueryValue(kHklm, "Absent", "v").status.code, StatusCode::NotFound);
  EXPECT_EQ(registry.SubkeyNames(kHklm, "Absent").status.code, StatusCode::NotFound);
  for (std::string bad : {std::string("\\Leading"), std::string("a\\\\b"), std::string(256, 'k'), std::string("a\0b", 3)}) {
    EXPECT_EQ(registry.CreateKey(kHklm, bad).code, StatusCode::InvalidPath) << bad;
  }
  EXPECT_TRUE(registry.CreateKey(kHklm, std::string(255, 'k')));
  EXPECT_TRUE(registry.Tree().roots[static_cast<int>(RegistryRoot::CurrentUser)].subkeys.empty());
}

TEST_F(RegistryFile, FailedSaveLeavesThePreviousFileAndIsReported) {
  Registry registry = Registry::Open(file);
  ASSERT_TRUE(registry.CreateKey(kHklm, kSettingsKey));
  ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Settings", std::vector<std::uint8_t>{1, 2, 3}));
  const std::string before = ReadHostText(file);

  registry.InjectWriteFaultForTesting(AtomicWriteFault::DiskFull);
  Status status = registry.SetValue(kHklm, kSettingsKey, "Settings", std::vector<std::uint8_t>(5000, 9));
  ASSERT_FALSE(status);
  EXPECT_NE(status.message.find("not saved"), std::string::npos) << status.message;
  EXPECT_EQ(ReadHostText(file), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);

  registry.InjectWriteFaultForTesting(AtomicWriteFault::None);  // the disk has room again
  ASSERT_TRUE(registry.Save());
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(*Registry::Open(file).QueryValue(kHklm, kSettingsKey, "Settings")).size(),
            5000u);
}

TEST_F(RegistryFile, UnparseableFileIsKeptAsideAndReported) {
  struct Case {
    std::string content;
    std::string expected;  // part of the message
  };
  const Case cases[] = {
      {"", "not a registry file"},
      {"garbage\n", "line 1: not a registry file"},
      {"noctaris-registry 1\nkey \"HKEY_LOCAL_MACHINE\\A\"\nvalue \"x\" dword 4294967296\n", "line 3: \"4294967296\" is not a 32-bit"},
      {"noctaris-registry 1\n# c\n\nvalue \"x\" dword 1\n", "line 4: a value line before any key line"},
      {"noctaris-registry 1\nkey \"HKEY_NOWHERE\\A\"\n", "line 2: key path must start with a root key"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nvalue \"x\" binary 0g\n", "line 3: \"0g\" is not a byte"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nvalue \"x\" string \"open\n", "line 3: missing closing double quote"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nvalue \"x\" string \"%4\"\n", "line 3: \"%\" must be followed"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nvalue \"x\" qword 1\n", "line 3: unknown value type \"qword\""},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nvalue \"x\" dword 1\nvalue \"X\" dword 2\n", "line 4: value \"X\" appears twice"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\\\\B\"\n", "line 2: invalid key path"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\" extra\n", "line 2: unexpected text"},
      {"noctaris-registry 1\nwhat \"HKEY_USERS\\A\"\n", "line 2: expected \"key\" or \"value\""},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const auto path = folder.path() / "registry.txt";
    WriteHostFile(path, c.content);
    Registry registry = Registry::Open(path);
    const std::string& problem = registry.LoadProblem();
    EXPECT_NE(problem.find(path.string()), std::string::npos) << problem;
    EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
    EXPECT_TRUE(registry.Tree().roots[static_cast<int>(RegistryRoot::Users)].subkeys.empty()) << c.content;

    // The bad file is kept under another name, untouched, and a new registry can be saved.
    EXPECT_FALSE(std::filesystem::exists(path));
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].filename().string().rfind("registry.txt.corrupt-", 0), 0u) << kept[0];
    EXPECT_NE(problem.find(kept[0].string()), std::string::npos) << problem;
    EXPECT_EQ(ReadHostText(kept[0]), c.content);
    EXPECT_TRUE(registry.CreateKey(kHklm, "Fresh"));
    EXPECT_TRUE(Registry::Open(path).KeyExists(kHklm, "fresh"));
  }
}

TEST_F(RegistryFile, APipeInPlaceOfTheFileIsSetAsideWithoutBlocking) {
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  Registry registry = Registry::Open(file);  // blocked for good before
  EXPECT_NE(registry.LoadProblem().find("not a regular file"), std::string::npos) << registry.LoadProblem();
  EXPECT_TRUE(registry.CreateKey(kHklm, kSettingsKey));
  EXPECT_TRUE(Registry::Open(file).KeyExists(kHklm, kSettingsKey));
}

TEST_F(RegistryFile, AFileThatCannotBeSetAsideIsNeverOverwritten) {
  const std::string damaged = "noctaris-registry 1\nkey \"HKEY_NOWHERE\"\n";
  WriteHostFile(file, damaged);
  ScopedFileFault renameFails(AtomicWriteFault::RenameFails, std::string(kRegistryFileName));
  Registry registry = Registry::Open(file);
  EXPECT_NE(registry.LoadProblem().find("could not move it aside"), std::string::npos) << registry.LoadProblem();
  EXPECT_NE(registry.LoadProblem().find("changes will not be saved"), std::string::npos) << registry.LoadProblem();
  const Status status = registry.CreateKey(kHklm, kSettingsKey);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message.find("not saved"), std::string::npos) << status.message;
  EXPECT_EQ(ReadHostText(file), damaged);
}

TEST_F(RegistryFile, MessagesEchoOnlyAnExcerptOfWhatTheFileHolds) {
  const std::string hugeName(10 * 1024 * 1024, 'k');
  for (const std::string& line : {"key \"HKEY_USERS\\" + hugeName + "\\\\x\"", "key \"HKEY_USERS\"\nvalue \"x\" dword " + hugeName,
                                  "key \"HKEY_USERS\"\nvalue \"x\" " + hugeName + " 1"}) {
    TempFolder folder;
    const auto path = folder.path() / "registry.txt";
    WriteHostFile(path, "noctaris-registry 1\n" + line + "\n");
    const std::string problem = Registry::Open(path).LoadProblem();
    EXPECT_NE(problem.find("kkkk..."), std::string::npos) << problem.substr(0, 300);
    EXPECT_LT(problem.size(), 1000u) << problem.substr(0, 300);
  }
  Registry registry;
  const std::string refused = registry.QueryValue(kHklm, hugeName, hugeName).status.message;
  EXPECT_LT(refused.size(), 1000u) << refused.substr(0, 300);
}

TEST_F(RegistryFile, CommentsBlankLinesAndDecimalNumbersAreAccepted) {
  WriteHostFile(file,
                "# made by hand\r\n\r\nnoctaris-registry 1\r\n  # indented comment\r\n"
                "key \"hkey_local_machine\\Software\"\r\n  value \"n\"   dword   42\r\nkey \"HKEY_CURRENT_USER\"\nvalue \"\" string \"\"\n");
  Registry registry = Registry::Open(file);
  ASSERT_TRUE(registry.LoadProblem().empty()) << registry.LoadProblem();
  EXPECT_EQ(std::get<std::uint32_t>(*registry.QueryValue(kHklm, "SOFTWARE", "N")), 42u);
  EXPECT_EQ(std::get<std::string>(*registry.QueryValue(RegistryRoot::CurrentUser, "", "")), "");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Damaged files, as a crash of another writer or a careless edit could leave them: parsing
// must never crash, and whatever parses must write back to a text that parses the same.
TEST(RegistryText, DamagedTextNeverCrashesTheParser) {
  RegistryTree tree;
  RegistryKey& key = FindOrAddSubkey(FindOrAddSubkey(RootKey(tree, RegistryRoot::LocalMachine), "Software"), "App");
  PutValue(key, "Settings", std::vector<std::uint8_t>{0, 1, 2, 0xfe, 0xff});
  PutValue(key, "", std::string("C:\\x \"y\" 50%\n"));
  PutValue(key, "Count", std::uint32_t{12});
  const std::string original = FormatRegistryText(tree);

  Random random(2026);
  int parsed = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = original;
    const int edits = 1 + static_cast<int>(random.Next() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random.Next() % damaged.size();
      switch (random.Next() % 3) {
        case 0: damaged[at] = static_cast<char>(random.Next()); break;
        case 1: damaged.erase(at, 1 + random.Next() % 8); break;
        default: damaged.resize(at); break;
      }
      if (damaged.empty()) damaged = "x";
    }
    Result<RegistryTree> result = ParseRegistryText(damaged, "damaged.txt");
    if (!result) {
      EXPECT_EQ(result.status.message.rfind("damaged.txt", 0), 0u) << result.status.message;
      continue;
    }
    ++parsed;
    const std::string rewritten = FormatRegistryText(*result);
    Result<RegistryTree> again = ParseRegistryText(rewritten, "rewritten.txt");
    ASSERT_TRUE(again) << again.status.message;
    EXPECT_EQ(FormatRegistryText(*again), rewritten);
  }
  EXPECT_GT(parsed, 0);  // some damage (inside texts and names) still parses
}

}  // namespace
}  // namespace platform
