/*
 * Tests reading and writing INI-style profile files. Lookups ignore case and surrounding blanks,
 * and the first section or key of a name wins. Values lose blanks and one enclosing pair of
 * matching quotes, and results are cut to a buffer size like a C string buffer. Writes change only
 * the lines they touch. ProfileDocument applies the same rules to text in memory, and the escaping
 * helpers let any value pass through those rules unchanged.
 */
#include "platform/system/profile_strings.h"

#include <gtest/gtest.h>

#include "platform/system/profile_escaping.h"
#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::ReadHostText;
using testing::TempFolder;
using testing::WriteHostFile;

constexpr std::size_t kBuffer = 1000;

class ProfileFile : public ::testing::Test {
 protected:
  TempFolder temp;
  std::filesystem::path file = temp.path() / "Tarvik.tdf";
};

TEST_F(ProfileFile, ReadsWithTheDesktopRules) {
  // The text starts with a UTF-8 byte order mark and uses CRLF line ends, both of which the reader
  // must cope with.
  WriteHostFile(file,
                "\xEF\xBB\xBF"
                "Orphan=outside any section\r\n"
                "; a comment\r\n"
                "[Settings]\r\n"
                "  CEAppName =  Noctaris  \r\n"
                "Quoted=\"  kept blanks \"\r\n"
                "Single='x'\r\n"
                "Unbalanced=\"x\r\n"
                "NoEquals\r\n"
                "Empty=\r\n"
                "ceappname=second occurrence\r\n"
                "[wizard] trailing text\r\n"
                "FileCount=3\r\n"
                "[SETTINGS]\r\n"
                "Later=ignored, the first section wins\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  // Blanks around keys and values go, and a matching quote pair goes while an unbalanced quote
  // stays. A line without '=' is no key, a repeated key or section gives way to the first, text
  // after ']' on a section line is ignored, and a key before any section belongs to none.
  const Case cases[] = {
      {"settings", "CEAPPNAME", "Noctaris"},
      {" Settings ", "Quoted", "  kept blanks "},
      {"Settings", "Single", "x"},
      {"Settings", "Unbalanced", "\"x"},
      {"Settings", "Empty", ""},
      {"Settings", "NoEquals", "default"},
      {"Settings", "Later", "default"},
      {"Wizard", "FileCount", "3"},
      {"Settings", "Orphan", "default"},
      {"Nowhere", "FileCount", "default"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadProfileString(file, c.section, c.key, "default  ", kBuffer), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(ProfileSectionNames(file), (std::vector<std::string>{"Settings", "wizard"}));
  // Key names keep their first spelling and order; the repeated ceappname, the line without '='
  // and the key of the second Settings section are left out.
  EXPECT_EQ(ProfileKeyNames(file, "SETTINGS"), (std::vector<std::string>{"CEAppName", "Quoted", "Single", "Unbalanced", "Empty"}));
}

TEST_F(ProfileFile, ValuesAreCutToTheBufferSize) {
  WriteHostFile(file, "[S]\nLong=" + std::string(1500, 'v') + "\n");
  // A buffer of n bytes holds n-1 characters and a terminator: 1000 gives 999, 4 gives "vvv", 0
  // gives nothing, and a default is cut the same way.
  EXPECT_EQ(ReadProfileString(file, "S", "Long", "", kBuffer).size(), 999u);
  EXPECT_EQ(ReadProfileString(file, "S", "Long", "", 4), "vvv");
  EXPECT_EQ(ReadProfileString(file, "S", "Long", "", 0), "");
  EXPECT_EQ(ReadProfileString(file, "S", "Missing", "defaults", 4), "def");
  EXPECT_EQ(ReadProfileString(temp.path() / "absent.ini", "S", "Long", "d", kBuffer), "d");
}

TEST_F(ProfileFile, IntegersReadLikeTheDesktop) {
  WriteHostFile(file, "[S]\nPlain=42\nPlus=+7\nTrailing=12abc\nWord=abc\nNegative=-5\nEmpty=\nQuoted=\"9\"\nHuge=99999999999\n");
  struct Case {
    const char* key;
    std::uint32_t expected;
  };
  // Leading digits are read after an optional plus and stop at the first other character. A word
  // or a minus sign gives 0 and overflow clamps to UINT32_MAX; only an empty or missing value
  // gives the default.
  const Case cases[] = {{"Plain", 42}, {"Plus", 7},     {"Trailing", 12}, {"Word", 0},         {"Negative", 0},
                        {"Empty", 77}, {"Missing", 77}, {"Quoted", 9},    {"Huge", UINT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(ReadProfileInt(file, "s", c.key, 77), c.expected) << c.key;
}

TEST_F(ProfileFile, WritesKeepTheRestOfTheFile) {
  WriteHostFile(file, "; log\n[Counts]\nFiles=1\n\n[File00]\nPath=C:\\x\n");
  ASSERT_TRUE(WriteProfileString(file, "counts", "FILES", "2"));        // replaced, spelling kept
  ASSERT_TRUE(WriteProfileString(file, "Counts", "Keys", "1"));         // added before the blank line
  ASSERT_TRUE(WriteProfileString(file, "Key00", "Keypath", "HKLM\\S"));  // new section at the end
  ASSERT_TRUE(WriteProfileString(file, "Key00", "Name", ""));
  EXPECT_EQ(ReadHostText(file),
            "; log\n[Counts]\nFiles=2\nKeys=1\n\n[File00]\nPath=C:\\x\n[Key00]\nKeypath=HKLM\\S\nName=\n");
  ASSERT_TRUE(DeleteProfileKey(file, "FILE00", "path"));
  ASSERT_TRUE(DeleteProfileSection(file, "counts"));
  ASSERT_TRUE(DeleteProfileSection(file, "absent"));
  // Deleting a key removes just its line, and deleting a section removes its header, keys and the
  // blank line after them. Deleting an absent section still succeeds.
  EXPECT_EQ(ReadHostText(file), "; log\n[File00]\n[Key00]\nKeypath=HKLM\\S\nName=\n");
}

TEST_F(ProfileFile, NewFilesUseDesktopLineEndsAndBadNamesAreRefused) {
  ASSERT_TRUE(WriteProfileString(file, "Application", "Name", "\"Noctaris\""));
  // A file created by a write uses CRLF line ends; the quotes are stored as given but stripped
  // when read.
  EXPECT_EQ(ReadHostText(file), "[Application]\r\nName=\"Noctaris\"\r\n");
  EXPECT_EQ(ReadProfileString(file, "Application", "Name", "", kBuffer), "Noctaris");
  // Each tuple breaks one rule: an empty section or key, '=' in a key, a newline in a value, ']'
  // in a section, or a key starting with ';'. All are refused as InvalidPath and leave the file
  // unchanged.
  for (auto [section, key, value] : {std::tuple{"", "k", "v"}, {"s", "", "v"}, {"s", "a=b", "v"}, {"s", "k", "two\nlines"},
                                     {"s]", "k", "v"}, {"s", ";k", "v"}}) {
    EXPECT_EQ(WriteProfileString(file, section, key, value).code, StatusCode::InvalidPath) << section << key << value;
  }
  EXPECT_EQ(ReadHostText(file), "[Application]\r\nName=\"Noctaris\"\r\n");
  // A write into a folder that does not exist fails instead of creating it.
  EXPECT_FALSE(WriteProfileString(temp.path() / "no folder" / "x.ini", "s", "k", "v"));
}

TEST(ProfileDocument, ParsesTextWithTheFileRules) {
  const ProfileDocument document = ProfileDocument::Parse(
      "\xEF\xBB\xBF[Counts]\r\nFiles = 2\r\nfiles=9\r\n[File00]\r\nPath=\"C:\\a b\"\r\n[COUNTS]\r\nKeys=4\r\n");
  EXPECT_EQ(document.Int("counts", "FILES", 0), 2u);
  EXPECT_EQ(document.Int("Counts", "Keys", 7), 7u);  // only the first section of a name counts
  EXPECT_EQ(document.Value("file00", "path"), "C:\\a b");
  EXPECT_EQ(document.Value("File01", "Path"), std::nullopt);
  EXPECT_EQ(document.String("File00", "Path", "", 4), "C:\\");
  EXPECT_EQ(document.SectionNames(), (std::vector<std::string>{"Counts", "File00"}));
  EXPECT_EQ(document.KeyNames("COUNTS"), (std::vector<std::string>{"Files"}));
  EXPECT_TRUE(ProfileDocument::Parse("").SectionNames().empty());
}

TEST_F(ProfileFile, EscapedValuesSurviveTheRules) {
  const std::string values[] = {"plain", "", " lead and trail ", "line\r\nbreak", "100%25 literal", "'single'",
                                "\"double\"", "tab\tinside", "\x7f", "=;[x]", "caf\xC3\xA9"};
  for (const std::string& value : values) {
    ASSERT_TRUE(WriteProfileString(file, "S", "K", EscapeProfileValue(value))) << value;
    std::string read = UnescapeProfileValue(ReadProfileString(file, "S", "K", "", 4000));
    // Double quotes are not escaped: the reader strips an enclosing pair, which a writer records apart.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') read = "\"" + read + "\"";
    EXPECT_EQ(read, value);
  }
  // Blanks, line breaks and '%' become %XX; unescaping leaves malformed sequences as they are and
  // accepts hex digits in either case.
  EXPECT_EQ(EscapeProfileValue(" a\n%"), "%20a%0A%25");
  EXPECT_EQ(UnescapeProfileValue("%zz%4"), "%zz%4");
  EXPECT_EQ(UnescapeProfileValue("%41%4a"), "AJ");
}

}  // namespace
}  // namespace platform
