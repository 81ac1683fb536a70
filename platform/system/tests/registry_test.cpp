/*
 * Tests the Registry store and the text format it is saved in. The store keeps nested keys under
 * fixed roots and typed values (binary, string, dword) in memory, and writes the whole tree to its
 * file after each change. Tests either build a Registry in memory with the default constructor or
 * open one over a file with Registry::Open, then check LoadProblem, the Status of each change and
 * the bytes on disk. Names are looked up without regard to case but keep the spelling first given.
 * A file that fails to load is reported through LoadProblem while the Registry still opens;
 * whether that file is renamed aside or left in place depends on how it failed.
 */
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

// Short alias for the root that most tests use.
constexpr RegistryRoot kHklm = RegistryRoot::LocalMachine;
constexpr std::string_view kSettingsKey = "Software\\Velmora\\NX2KPC";

// Every byte from 0 to 255 once, in order, so a binary value covers zero, 0xff and every byte in
// between.
std::vector<std::uint8_t> AllByteValues() {
  std::vector<std::uint8_t> bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<std::uint8_t>(b));
  return bytes;
}

// Each test gets its own temporary folder, and no registry file exists in it until the first save;
// the Open in the first test still reports no problem.
class RegistryFile : public ::testing::Test {
 protected:
  TempFolder temp;
  // Declared after temp because members are initialised in declaration order, so temp.path() is
  // valid here.
  std::filesystem::path file = temp.path() / std::string(kRegistryFileName);
};

TEST_F(RegistryFile, EveryValueTypeAndNestedKeysSurviveTheFile) {
  // Backslashes, double quotes, a percent sign, tab, newline, carriage return, DEL and non-ASCII
  // bytes must all be escaped or passed through by the writer and restored exactly by the reader.
  const std::string awkwardText = "C:\\Program Files\\x \"quoted\" 100% \t\n\r\x7f end \xc3\xa9";
  {
    // The inner scope ends this Registry before the file is opened again, so the reload reads only
    // what was saved.
    Registry registry = Registry::Open(file);
    ASSERT_TRUE(registry.LoadProblem().empty());
    ASSERT_TRUE(registry.CreateKey(kHklm, kSettingsKey));
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Settings", AllByteValues()));
    // An empty value name is stored like any other name.
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "", awkwardText));
    // Close to the top of the 32-bit range, so a signed or truncated round trip would show.
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Count", std::uint32_t{0xfffffffe}));
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Empty", std::vector<std::uint8_t>{}));
    ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "name \"with\" %", std::string()));
    ASSERT_TRUE(registry.CreateKey(RegistryRoot::ClassesRoot, ".nxs\\Shell\\Open"));
    ASSERT_TRUE(registry.CreateKey(RegistryRoot::Users, "Empty Key"));
    // An empty key path addresses the root key itself, so values can sit directly on a root.
    ASSERT_TRUE(registry.SetValue(RegistryRoot::CurrentUser, "", "At root", std::uint32_t{7}));
  }  // every change was saved as it was made
  Registry reopened = Registry::Open(file);
  ASSERT_TRUE(reopened.LoadProblem().empty()) << reopened.LoadProblem();
  // Lookups use other spellings than the writes ("settings", "COUNT") to check case-insensitive
  // lookup after a reload.
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(*reopened.QueryValue(kHklm, kSettingsKey, "settings")), AllByteValues());
  EXPECT_EQ(std::get<std::string>(*reopened.QueryValue(kHklm, kSettingsKey, "")), awkwardText);
  EXPECT_EQ(std::get<std::uint32_t>(*reopened.QueryValue(kHklm, kSettingsKey, "COUNT")), 0xfffffffeu);
  EXPECT_TRUE(std::get<std::vector<std::uint8_t>>(*reopened.QueryValue(kHklm, kSettingsKey, "Empty")).empty());
  // Only the type is checked here: the value under the quoted, percent-bearing name was saved as
  // an empty string.
  EXPECT_EQ(TypeOf(*reopened.QueryValue(kHklm, kSettingsKey, "NAME \"WITH\" %")), RegistryValueType::String);
  EXPECT_TRUE(reopened.KeyExists(RegistryRoot::ClassesRoot, ".NXS\\shell\\open"));
  EXPECT_TRUE(reopened.KeyExists(RegistryRoot::Users, "empty key"));
  EXPECT_EQ(std::get<std::uint32_t>(*reopened.QueryValue(RegistryRoot::CurrentUser, "", "at root")), 7u);
  // Formatting the reloaded tree must give back the file byte for byte, so each tree has a single
  // text form.
  EXPECT_EQ(FormatRegistryText(reopened.Tree()), ReadHostText(file));
}

TEST_F(RegistryFile, TheFileIsReadableText) {
  Registry registry = Registry::Open(file);
  ASSERT_TRUE(registry.CreateKey(kHklm, kSettingsKey));
  ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Settings", std::vector<std::uint8_t>{0x00, 0x1f, 0xff}));
  ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Path", std::string("C:\\x \"y\"")));
  ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Count", std::uint32_t{10}));
  const std::string text = ReadHostText(file);
  // Binary is written as lowercase two-digit hex separated by spaces. Strings are quoted, with
  // each inner quote written as %22 and backslashes left as they are. A dword is 0x plus eight hex
  // digits, so 10 becomes 0x0000000a. The test uses find because the file also holds a header line
  // and the key lines above this one.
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
  // A trailing backslash is accepted, and created reports whether a new key was made.
  ASSERT_TRUE(registry.CreateKey(kHklm, "Software\\Velmora\\", &created));
  EXPECT_TRUE(created);
  // Another spelling reaches the same key, so nothing is created.
  ASSERT_TRUE(registry.CreateKey(kHklm, "SOFTWARE\\velmora", &created));
  EXPECT_FALSE(created);
  ASSERT_TRUE(registry.SetValue(kHklm, "software\\VELMORA", "Value", std::string("a")));
  ASSERT_TRUE(registry.SetValue(kHklm, "software\\VELMORA", "VALUE", std::uint32_t{1}));  // replaces, type too
  // Enumeration returns the first spelling, "Software", even though later calls spelled it
  // differently.
  EXPECT_EQ(*registry.SubkeyNames(kHklm, ""), std::vector<std::string>{"Software"});
  EXPECT_EQ(*registry.SubkeyNames(kHklm, "software"), std::vector<std::string>{"Velmora"});
  // Only one value is left because the second SetValue matched the first by name; it kept the name
  // "Value" and took the dword type.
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
  // Subkeys come back in case-insensitive name order, not in the order they were created: "alpha"
  // sorts before "alpha2" as its prefix.
  EXPECT_EQ(*registry.SubkeyNames(kHklm, "root"), (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "gamma"}));
  std::vector<std::string> valueNames;
  for (const RegistryValue& v : *registry.Values(kHklm, "Root")) valueNames.push_back(v.name);
  // Values, unlike subkeys, keep the order in which they were first written.
  EXPECT_EQ(valueNames, (std::vector<std::string>{"z", "a", "m"}));

  // Deletion matches the name without regard to case.
  ASSERT_TRUE(registry.DeleteValue(kHklm, "Root", "A"));
  EXPECT_EQ(registry.QueryValue(kHklm, "Root", "a").status.code, StatusCode::NotFound);
  // Deleting a value that is already gone reports NotFound rather than success.
  EXPECT_EQ(registry.DeleteValue(kHklm, "Root", "a").code, StatusCode::NotFound);
  ASSERT_TRUE(registry.DeleteKey(kHklm, "ROOT\\alpha"));  // with everything below it
  EXPECT_FALSE(registry.KeyExists(kHklm, "Root\\Alpha\\Deep"));
  // Deletion matches whole names, so Alpha2 survives the removal of Alpha.
  EXPECT_TRUE(registry.KeyExists(kHklm, "Root\\Alpha2"));
  EXPECT_EQ(registry.DeleteKey(kHklm, "Root\\Alpha").code, StatusCode::NotFound);
  // An empty path names the root itself, which cannot be deleted.
  EXPECT_EQ(registry.DeleteKey(kHklm, "").code, StatusCode::InvalidPath);
}

TEST(Registry, MissingKeysAndBadPathsAreErrors) {
  Registry registry;
  // SetValue does not create a missing key.
  EXPECT_EQ(registry.SetValue(kHklm, "Absent", "v", std::uint32_t{1}).code, StatusCode::NotFound);
  EXPECT_FALSE(registry.KeyExists(kHklm, "Absent"));
  EXPECT_EQ(registry.QueryValue(kHklm, "Absent", "v").status.code, StatusCode::NotFound);
  EXPECT_EQ(registry.SubkeyNames(kHklm, "Absent").status.code, StatusCode::NotFound);
  // Each path is refused: a leading backslash, an empty name between two backslashes, a
  // 256-character name, and an embedded NUL. The NUL needs the length-3 constructor because a C
  // string would end at the NUL.
  for (std::string bad : {std::string("\\Leading"), std::string("a\\\\b"), std::string(256, 'k'), std::string("a\0b", 3)}) {
    EXPECT_EQ(registry.CreateKey(kHklm, bad).code, StatusCode::InvalidPath) << bad;
  }
  // 255 characters is the longest name accepted.
  EXPECT_TRUE(registry.CreateKey(kHklm, std::string(255, 'k')));
  // Roots are indexed by the integer value of RegistryRoot; no call in this test touched
  // CurrentUser, so it has no subkeys.
  EXPECT_TRUE(registry.Tree().roots[static_cast<int>(RegistryRoot::CurrentUser)].subkeys.empty());
}

TEST_F(RegistryFile, FailedSaveLeavesThePreviousFileAndIsReported) {
  Registry registry = Registry::Open(file);
  ASSERT_TRUE(registry.CreateKey(kHklm, kSettingsKey));
  ASSERT_TRUE(registry.SetValue(kHklm, kSettingsKey, "Settings", std::vector<std::uint8_t>{1, 2, 3}));
  const std::string before = ReadHostText(file);

  // From here on, the registry's file write fails as a full disk would.
  registry.InjectWriteFaultForTesting(AtomicWriteFault::DiskFull);
  Status status = registry.SetValue(kHklm, kSettingsKey, "Settings", std::vector<std::uint8_t>(5000, 9));
  ASSERT_FALSE(status);
  // The failed save is reported through the change's Status. The change itself stays in memory, as
  // the later Save shows by writing all 5000 bytes.
  EXPECT_NE(status.message.find("not saved"), std::string::npos) << status.message;
  EXPECT_EQ(ReadHostText(file), before);
  // Names containing ".tmp-" belong to the temporary file of the atomic write; none may remain
  // after a failed write.
  for (const auto& entry : std::filesystem::directory_iterator(temp.path()))  // no temporary left
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();

  registry.InjectWriteFaultForTesting(AtomicWriteFault::None);  // the disk has room again
  // Save writes the whole current tree, including the change whose save failed.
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
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nsubkey 3 \"B\"\n", "line 3: subkey level 3 has no key at level 2"},
      {"noctaris-registry 1\nsubkey 1 \"B\"\n", "line 2: a subkey line before any key line"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nsubkey 0 \"B\"\n", "line 3: \"0\" is not a key level"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nsubkey 2 \"B\\C\"\n", "line 3: invalid key name"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nsubkey 513 \"B\"\n", "line 3: the key lies more than 512 levels"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\\\\B\"\n", "line 2: invalid key path"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\" extra\n", "line 2: unexpected text"},
      {"noctaris-registry 1\nwhat \"HKEY_USERS\\A\"\n", "line 2: expected \"key\""},
  };
  // A fresh folder for each case, so the listing below holds only that case's set-aside file.
  for (const Case& c : cases) {
    TempFolder folder;
    const auto path = folder.path() / "registry.txt";
    WriteHostFile(path, c.content);
    Registry registry = Registry::Open(path);
    const std::string& problem = registry.LoadProblem();
    EXPECT_NE(problem.find(path.string()), std::string::npos) << problem;
    EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
    // Nothing from a failed file is loaded, even when key lines before the error parsed.
    EXPECT_TRUE(registry.Tree().roots[static_cast<int>(RegistryRoot::Users)].subkeys.empty()) << c.content;

    // The bad file is kept under another name, untouched, and a new registry can be saved.
    EXPECT_FALSE(std::filesystem::exists(path));
    // Exactly one entry: the old file under a name starting "registry.txt.corrupt-". No new
    // registry file exists before the first change.
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].filename().string().rfind("registry.txt.corrupt-", 0), 0u) << kept[0];
    EXPECT_NE(problem.find(kept[0].string()), std::string::npos) << problem;
    // The set-aside copy is byte for byte what was written.
    EXPECT_EQ(ReadHostText(kept[0]), c.content);
    // The next change saves to the original path, creating a new file there that a fresh Open can
    // read.
    EXPECT_TRUE(registry.CreateKey(kHklm, "Fresh"));
    EXPECT_TRUE(Registry::Open(path).KeyExists(kHklm, "fresh"));
  }
}

TEST_F(RegistryFile, APipeInPlaceOfTheFileIsSetAsideWithoutBlocking) {
  // A named pipe takes the place of the registry file.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  Registry registry = Registry::Open(file);  // blocked for good before
  // Opening a FIFO for reading waits for a writer, so Open must notice that the path is not a
  // regular file and report it instead of reading it.
  EXPECT_NE(registry.LoadProblem().find("not a regular file"), std::string::npos) << registry.LoadProblem();
  // The pipe is set aside and the change is saved as a real file at the same path.
  EXPECT_TRUE(registry.CreateKey(kHklm, kSettingsKey));
  EXPECT_TRUE(Registry::Open(file).KeyExists(kHklm, kSettingsKey));
}

TEST_F(RegistryFile, AFileThatCannotBeSetAsideIsNeverOverwritten) {
  // The key line names no known root, so loading this file fails.
  const std::string damaged = "noctaris-registry 1\nkey \"HKEY_NOWHERE\"\n";
  WriteHostFile(file, damaged);
  // While renameFails is in scope, renames of the registry file name fail, so the damaged file
  // cannot be moved aside.
  ScopedFileFault renameFails(AtomicWriteFault::RenameFails, std::string(kRegistryFileName));
  Registry registry = Registry::Open(file);
  EXPECT_NE(registry.LoadProblem().find("could not move it aside"), std::string::npos) << registry.LoadProblem();
  EXPECT_NE(registry.LoadProblem().find("changes will not be saved"), std::string::npos) << registry.LoadProblem();
  // With the damaged file still at its path, the change is refused as not saved, and the file
  // keeps its bytes.
  const Status status = registry.CreateKey(kHklm, kSettingsKey);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message.find("not saved"), std::string::npos) << status.message;
  EXPECT_EQ(ReadHostText(file), damaged);
}

TEST_F(RegistryFile, MessagesEchoOnlyAnExcerptOfWhatTheFileHolds) {
  // A 10 MiB name, far beyond any limit.
  const std::string hugeName(10 * 1024 * 1024, 'k');
  // The huge text appears in an invalid key path, as a dword number and as a value type word; each
  // one ends up quoted in the message.
  for (const std::string& line : {"key \"HKEY_USERS\\" + hugeName + "\\\\x\"", "key \"HKEY_USERS\"\nvalue \"x\" dword " + hugeName,
                                  "key \"HKEY_USERS\"\nvalue \"x\" " + hugeName + " 1"}) {
    TempFolder folder;
    const auto path = folder.path() / "registry.txt";
    WriteHostFile(path, "noctaris-registry 1\n" + line + "\n");
    const std::string problem = Registry::Open(path).LoadProblem();
    // Only the start of the offending text is quoted, followed by "...".
    EXPECT_NE(problem.find("kkkk..."), std::string::npos) << problem.substr(0, 300);
    EXPECT_LT(problem.size(), 1000u) << problem.substr(0, 300);
  }
  Registry registry;
  // A refusal for bad arguments clips the path and name it echoes in the same way.
  const std::string refused = registry.QueryValue(kHklm, hugeName, hugeName).status.message;
  EXPECT_LT(refused.size(), 1000u) << refused.substr(0, 300);
}

TEST_F(RegistryFile, CommentsBlankLinesAndDecimalNumbersAreAccepted) {
  // Accepted here: comments before the header line, indented lines, CRLF endings, runs of spaces
  // between fields, a lowercase root name and a decimal dword. The last two lines end in LF alone,
  // so mixed endings load too.
  WriteHostFile(file,
                "# made by hand\r\n\r\nnoctaris-registry 1\r\n  # indented comment\r\n"
                "key \"hkey_local_machine\\Software\"\r\n  value \"n\"   dword   42\r\nkey \"HKEY_CURRENT_USER\"\nvalue \"\" string \"\"\n");
  Registry registry = Registry::Open(file);
  ASSERT_TRUE(registry.LoadProblem().empty()) << registry.LoadProblem();
  EXPECT_EQ(std::get<std::uint32_t>(*registry.QueryValue(kHklm, "SOFTWARE", "N")), 42u);
  // A key line naming only a root gives values directly to that root.
  EXPECT_EQ(std::get<std::string>(*registry.QueryValue(RegistryRoot::CurrentUser, "", "")), "");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Damaged files, as a crash of another writer or a careless edit could leave them: parsing
// must never crash, and whatever parses must write back to a text that parses the same.
TEST(RegistryText, DamagedTextNeverCrashesTheParser) {
  // A small tree with one value of each type, formatted once and then damaged in many ways.
  RegistryTree tree;
  RegistryKey& key = FindOrAddSubkey(FindOrAddSubkey(RootKey(tree, RegistryRoot::LocalMachine), "Software"), "App");
  PutValue(key, "Settings", std::vector<std::uint8_t>{0, 1, 2, 0xfe, 0xff});
  PutValue(key, "", std::string("C:\\x \"y\" 50%\n"));
  PutValue(key, "Count", std::uint32_t{12});
  const std::string original = FormatRegistryText(tree);

  // Seeded with a constant.
  Random random(2026);
  int parsed = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = original;
    // One to four edits per round.
    const int edits = 1 + static_cast<int>(random.Next() % 4);
    for (int e = 0; e < edits; ++e) {
      // The position is taken within the current string, which earlier edits may have shortened.
      const std::size_t at = random.Next() % damaged.size();
      // Overwrite one byte with a random value, erase one to eight bytes, or cut the text off at
      // that point.
      switch (random.Next() % 3) {
        case 0: damaged[at] = static_cast<char>(random.Next()); break;
        case 1: damaged.erase(at, 1 + random.Next() % 8); break;
        default: damaged.resize(at); break;
      }
      // Keeps the text non-empty so the next modulo never divides by zero.
      if (damaged.empty()) damaged = "x";
    }
    Result<RegistryTree> result = ParseRegistryText(damaged, "damaged.txt");
    if (!result) {
      // Every parse error starts with the name passed to ParseRegistryText.
      EXPECT_EQ(result.status.message.rfind("damaged.txt", 0), 0u) << result.status.message;
      continue;
    }
    ++parsed;
    // A damaged text that still parses need not match the original, but it must format to a text
    // that parses again and formats to the same text.
    const std::string rewritten = FormatRegistryText(*result);
    Result<RegistryTree> again = ParseRegistryText(rewritten, "rewritten.txt");
    ASSERT_TRUE(again) << again.status.message;
    EXPECT_EQ(FormatRegistryText(*again), rewritten);
  }
  EXPECT_GT(parsed, 0);  // some damage (inside texts and names) still parses
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using testing::ReadHostText;
using testing::TempFolder;
using testing::WriteHostFile;

// A chain of `levels` keys named `name` below HKEY_USERS, as one full-path key line.
std::string ChainFile(std::size_t levels, const std::string& name) {
  std::string text = "noctaris-registry 1\nkey \"HKEY_USERS";
  for (std::size_t i = 0; i < levels; ++i) text += "\\" + name;
  return text + "\"\n";
}

// Follows the first subkey down from HKEY_USERS until a key has none, counting the steps; in a
// ChainFile tree each key has a single subkey, so this is the chain length.
std::size_t Depth(const RegistryTree& tree) {
  std::size_t depth = 0;
  for (const RegistryKey* key = &RootKey(tree, RegistryRoot::Users); !key->subkeys.empty(); ++depth)
    key = &key->subkeys.begin()->second;
  return depth;
}

TEST(RegistryDepth, KeysDeeperThanTheLimitAreRefusedWithAMessage) {
  struct Case {
    std::size_t levels;
    bool loads;
  };
  for (const Case c : {Case{kMaxRegistryKeyDepth, true}, Case{kMaxRegistryKeyDepth + 1, false}, Case{1'000'000, false}}) {
    TempFolder folder;
    const auto path = folder.path() / "registry.txt";
    WriteHostFile(path, ChainFile(c.levels, "k"));
    Registry registry = Registry::Open(path);
    if (c.loads) {
      EXPECT_TRUE(registry.LoadProblem().empty()) << registry.LoadProblem();
      EXPECT_EQ(Depth(registry.Tree()), c.levels);
    } else {
      EXPECT_NE(registry.LoadProblem().find("line 2: the key lies more than 512 levels below its root"), std::string::npos)
          << registry.LoadProblem().substr(0, 400);
    }
    // Even after a refused file, changes go on being saved.
    EXPECT_TRUE(registry.CreateKey(RegistryRoot::LocalMachine, "Fresh"));  // the program goes on
  }
  Registry registry;
  std::string deep = "k";
  // "k" followed by the limit's count of "\k" gives one name more than the limit, for example 513
  // names when the limit is 512, so the API enforces the same depth as the parser.
  for (std::size_t i = 1; i <= kMaxRegistryKeyDepth; ++i) deep += "\\k";
  EXPECT_EQ(registry.CreateKey(RegistryRoot::Users, deep).code, StatusCode::InvalidPath);
}

// Every level of the deepest allowed chain of the longest names holds a value: written with the
// full path on every line, the file would take 512 x 512 / 2 names (33 MB, over the limit).
TEST(RegistryDepth, ADeepTreeIsWrittenWithoutRepeatingItsPathAndReadsBackTheSame) {
  RegistryTree tree;
  RegistryKey* key = &RootKey(tree, RegistryRoot::Users);
  // kMaxRegistryKeyNameLength - 1 letters plus the one digit appended below makes every name
  // exactly the longest allowed.
  const std::string longName(kMaxRegistryKeyNameLength - 1, 'n');
  for (std::size_t level = 1; level <= kMaxRegistryKeyDepth; ++level) {
    key = &FindOrAddSubkey(*key, longName + std::to_string(level % 10));
    PutValue(*key, "Level", std::uint32_t(level));
    if (level % 100 == 0) FindOrAddSubkey(*key, "Side");  // siblings at long paths too
  }
  const std::string text = FormatRegistryText(tree);
  EXPECT_LT(text.size(), 1024u * 1024u);
  Result<RegistryTree> again = ParseRegistryText(text, "deep.txt");
  ASSERT_TRUE(again) << again.status.message;
  // The parsed tree must equal the built one, and formatting it must give the same text again.
  EXPECT_TRUE(*again == tree);
  EXPECT_EQ(FormatRegistryText(*again), text);
}

TEST(RegistryDepth, NormalFilesKeepTheFullPathOnEveryKeyLine) {
  RegistryTree tree;
  RegistryKey& classes = FindOrAddSubkey(RootKey(tree, RegistryRoot::ClassesRoot), "CLSID");
  RegistryKey& server = FindOrAddSubkey(FindOrAddSubkey(classes, "{8F1C5A8E-1234-4A5B-9C3D-0123456789AB}"), "InProcServer32");
  PutValue(server, "", std::string("C:\\Program Files\\NoctarisPro\\filter.dll"));
  // A shallow tree gets one key line per key with its full path from the root, parent keys
  // included even when they hold no values; substr skips the header.
  EXPECT_EQ(FormatRegistryText(tree).substr(FormatRegistryText(tree).find("key ")),
            "key \"HKEY_CLASSES_ROOT\\CLSID\"\n"
            "key \"HKEY_CLASSES_ROOT\\CLSID\\{8F1C5A8E-1234-4A5B-9C3D-0123456789AB}\"\n"
            "key \"HKEY_CLASSES_ROOT\\CLSID\\{8F1C5A8E-1234-4A5B-9C3D-0123456789AB}\\InProcServer32\"\n"
            "value \"\" string \"C:\\Program Files\\NoctarisPro\\filter.dll\"\n");
}

TEST(RegistryText, SubkeyLinesNameKeysByLevelBelowTheNearestKeyLine) {
  // "subkey N" adds a key under the latest key at level N - 1, counting from the root. Here C goes
  // under A\B, D under C, and B2 back up under A.
  Result<RegistryTree> tree = ParseRegistryText(
      "noctaris-registry 1\nkey \"HKEY_USERS\\A\\B\"\nsubkey 3 \"C\"\nvalue \"v\" dword 3\nsubkey 4 \"D\"\n"
      "subkey 2 \"B2\"\nvalue \"v\" dword 2\nkey \"HKEY_USERS\\A\\B\\C\"\nvalue \"w\" dword 4\n",
      "registry.txt");
  ASSERT_TRUE(tree) << tree.status.message;
  RegistryKey& a = *FindSubkey(RootKey(*tree, RegistryRoot::Users), "a");
  RegistryKey* c = FindSubkey(*FindSubkey(a, "B"), "c");
  ASSERT_NE(c, nullptr);
  // C gets "v" from its subkey line and "w" from the later key line with the same path, so a
  // second key line adds to the existing key rather than replacing it.
  EXPECT_EQ(c->values.size(), 2u);
  EXPECT_NE(FindSubkey(*c, "D"), nullptr);
  ASSERT_NE(FindSubkey(a, "B2"), nullptr);
  EXPECT_EQ(std::get<std::uint32_t>(FindValue(*FindSubkey(a, "B2"), "v")->data), 2u);
}

TEST_F(RegistryFile, AValueGivenTwiceIsRepairedReportedAndTheFileStays) {
  struct Case {
    std::string content;
    std::string expected;
  };
  // Duplicates match without regard to case, both within one key line and across two key lines
  // that name the same key.
  const Case cases[] = {
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nvalue \"x\" dword 1\nvalue \"X\" dword 2\n", "line 4: value \"X\" appears twice"},
      {"noctaris-registry 1\nkey \"HKEY_USERS\\A\"\nvalue \"x\" dword 1\nkey \"HKEY_USERS\\a\"\nvalue \"x\" dword 2\n",
       "line 5: value \"x\" appears twice"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const auto path = folder.path() / "registry.txt";
    WriteHostFile(path, c.content);
    Registry registry = Registry::Open(path);
    EXPECT_NE(registry.LoadProblem().find(c.expected), std::string::npos) << registry.LoadProblem();
    EXPECT_NE(registry.LoadProblem().find("the last one is kept"), std::string::npos) << registry.LoadProblem();
    EXPECT_NE(registry.LoadProblem().find(path.string()), std::string::npos) << registry.LoadProblem();
    // The later value, 2, is the one kept.
    EXPECT_EQ(std::get<std::uint32_t>(*registry.QueryValue(RegistryRoot::Users, "A", "x")), 2u);
    EXPECT_EQ(ReadHostText(path), c.content);  // not moved, not rewritten until a change
    // The folder holds only the original file; no copy was set aside.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  }
  std::string many = "noctaris-registry 1\nkey \"HKEY_USERS\\A\"\n";
  // The same name 1000 times gives 999 duplicates; the message names 3 of them and counts the
  // other 996.
  for (int i = 0; i < 1000; ++i) many += "value \"x\" dword " + std::to_string(i) + "\n";
  WriteHostFile(file, many);
  const std::string problem = Registry::Open(file).LoadProblem();
  EXPECT_NE(problem.find("996 more values appear twice"), std::string::npos) << problem;
  EXPECT_LT(problem.size(), 1000u);
}

TEST_F(RegistryFile, AFileThatCannotBeReadIsNeitherMovedNorOverwritten) {
  const std::string kept = "noctaris-registry 1\nkey \"HKEY_USERS\\Installed\"\n";
  WriteHostFile(file, kept);
  // While denied is in scope, opening the registry file fails with permission denied.
  ScopedFileFault denied(OpenFault::Denied, std::string(kRegistryFileName));
  Registry registry = Registry::Open(file);
  EXPECT_NE(registry.LoadProblem().find("cannot be read"), std::string::npos) << registry.LoadProblem();
  EXPECT_NE(registry.LoadProblem().find("Permission denied"), std::string::npos) << registry.LoadProblem();
  EXPECT_NE(registry.LoadProblem().find("left as it is"), std::string::npos) << registry.LoadProblem();
  // A file that could not be read is not treated as corrupt and is not renamed aside.
  EXPECT_EQ(registry.LoadProblem().find("corrupt"), std::string::npos) << registry.LoadProblem();
  // Saving would replace a file whose contents were never loaded, so the change is refused.
  const Status status = registry.CreateKey(kHklm, kSettingsKey);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message.find("not saved"), std::string::npos) << status.message;
  EXPECT_EQ(ReadHostText(file), kept);
  for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

TEST(RegistryValues, TheIndexFollowsErasureAndKeepsTheOrderOfFirstWriting) {
  RegistryKey key;
  // The first writing order is d, B, c, a, e.
  for (const char* name : {"d", "B", "c", "a", "e"}) PutValue(key, name, std::string(name));
  // Erasing matches without regard to case; the second attempt finds nothing and returns false.
  EXPECT_TRUE(EraseValue(key, "b"));
  EXPECT_FALSE(EraseValue(key, "b"));
  PutValue(key, "C", std::uint32_t{3});  // replaces in place
  PutValue(key, "b", std::string("again"));  // new: goes last
  std::vector<std::string> names;
  for (const RegistryValue& value : key.values) names.push_back(value.name);
  EXPECT_EQ(names, (std::vector<std::string>{"d", "c", "a", "e", "b"}));
  // After the erase and the appended value, every stored name can still be found.
  for (const std::string& name : names) ASSERT_NE(FindValue(key, name), nullptr) << name;
  // Lookups return the spelling that was stored.
  EXPECT_EQ(FindValue(key, "A")->name, "a");
  EXPECT_EQ(std::get<std::uint32_t>(FindValue(key, "c")->data), 3u);
  EXPECT_EQ(std::get<std::string>(FindValue(key, "E")->data), "e");
}

}  // namespace
}  // namespace platform
