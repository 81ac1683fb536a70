/*
 * Checks the install-script parser: ParseInstallScript turns each step line into a typed step
 * (folder, file, shortcut or registry) tagged with its line number, and refuses a bad line with a
 * Malformed status naming that line. ParseLoadScript and ParseCabinetManifest share the steps and
 * differ only in the application and installdir header, which a load script must not have and a
 * manifest must have in full. DevicePathIn places relative step paths below the installation
 * folder.
 */
#include "standins/services/install_script.h"

#include <gtest/gtest.h>

namespace standins {
namespace {

TEST(InstallScript, ReadsEveryKindOfStep) {
  const auto script = ParseInstallScript(
      "# NoctarisPro\r\n"
      "\r\n"
      "folder Maps\r\n"
      "  file noctaris.exe\r\n"
      "FILE starcatalog.dat \"\\Windows\\starcatalog.dat\"\n"
      "shortcut \"\\Windows\\Start Menu\\Programs\\NoctarisPro.lnk\" noctaris.exe\n"
      "registry HKCR\\.nxs\n"
      "registry HKEY_CLASSES_ROOT\\nxsfile\\Shell\\Open\\Command \"\" string \"\"\"\\Program Files\\x.exe\"\" %1\"\n"
      "registry hklm\\Software\\Velmora Count dword 0x1F\n"
      "registry HKU\\Default Size dword 4294967295\n"
      "registry HKCU\\Software\\Velmora Data binary \"00 1f FF\"\n");
  ASSERT_TRUE(script.ok()) << script.status.message;
  // Nine steps from eleven lines, the comment and blank line skipped.
  ASSERT_EQ(script->steps.size(), 9u);
  // A plain install script carries no application header.
  EXPECT_FALSE(script->application);

  EXPECT_EQ(std::get<FolderStep>(script->steps[0].action).path, "Maps");
  EXPECT_EQ(script->steps[0].line, 3);
  const auto& program = std::get<FileStep>(script->steps[1].action);
  EXPECT_EQ(program.source, "noctaris.exe");
  // Given only a source, the target path is the same name, to be placed in the installation
  // folder.
  EXPECT_EQ(program.path, "noctaris.exe");
  EXPECT_EQ(std::get<FileStep>(script->steps[2].action).path, "\\Windows\\starcatalog.dat");
  const auto& shortcut = std::get<ShortcutStep>(script->steps[3].action);
  EXPECT_EQ(shortcut.path, "\\Windows\\Start Menu\\Programs\\NoctarisPro.lnk");
  EXPECT_EQ(shortcut.target, "noctaris.exe");

  const auto& key = std::get<RegistryStep>(script->steps[4].action);
  EXPECT_EQ(key.root, platform::RegistryRoot::ClassesRoot);
  EXPECT_EQ(key.keyPath, ".nxs");
  // A registry line with only a key path carries no value part.
  EXPECT_FALSE(key.value);
  const auto& command = std::get<RegistryStep>(script->steps[5].action);
  EXPECT_EQ(command.keyPath, "nxsfile\\Shell\\Open\\Command");
  ASSERT_TRUE(command.value);
  EXPECT_EQ(command.value->name, "");
  // Inside a quoted word two double quotes read as one, so the data becomes a quoted program path
  // followed by %1.
  EXPECT_EQ(std::get<std::string>(command.value->data), "\"\\Program Files\\x.exe\" %1");
  // dword data may be hex with 0x; 4294967295, the largest 32-bit value, is accepted, while one
  // more is refused in the next test.
  EXPECT_EQ(std::get<std::uint32_t>(std::get<RegistryStep>(script->steps[6].action).value->data), 0x1Fu);
  EXPECT_EQ(std::get<RegistryStep>(script->steps[7].action).root, platform::RegistryRoot::Users);
  EXPECT_EQ(std::get<std::uint32_t>(std::get<RegistryStep>(script->steps[7].action).value->data), 4294967295u);
  // Binary data is blank-separated pairs of hex digits in either case, one byte per pair.
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(std::get<RegistryStep>(script->steps[8].action).value->data),
            (std::vector<std::uint8_t>{0x00, 0x1f, 0xff}));
}

TEST(InstallScript, RefusesBadLinesNamingTheLine) {
  struct Case {
    const char* line;
    const char* problem;
  };
  // Source names must be single plain names; target and folder paths may be absolute device paths
  // but carry no drive letter, never climb above the root with .., and contain no character such
  // as |; dword data must fit 32 bits and binary data must be whole hex pairs.
  const Case cases[] = {
      {"copy a b", "\"copy\" is not a step"},
      {"file ..\\secret", "not a plain file name"},
      {"file sub\\noctaris.exe", "not a plain file name"},
      {"file /etc/passwd", "not a plain file name"},
      {"file c:boot.ini", "not a plain file name"},
      {"file a.exe C:\\Windows\\a.exe", "drive letters do not exist on the device"},
      {"file a.exe \\Windows\\..\\..\\a.exe", "would leave the machine's root folder"},
      {"folder ..", "would leave the machine's root folder"},
      {"folder /etc", "network paths"},
      {"folder \"a|b\"", "is not allowed in names"},
      {"folder", "folder takes one path"},
      {"shortcut only-one", "shortcut takes a path and a target"},
      {"file \"unclosed", "a quoted word is not closed"},
      {"file \"a\"b", "must be followed by a blank"},
      {"file a\"b", "a double quote inside a word"},
      {"registry HKXX\\Software", "\"HKXX\" is not a registry root"},
      {"registry HKLM", "a key below the root is needed"},
      {"registry HKLM\\a\\\\b", "is not a key path"},
      {"registry HKLM\\a name", "a key, or a key, a value name, a type and data"},
      {"registry HKLM\\a n dword 12x", "is not a dword"},
      {"registry HKLM\\a n dword 4294967296", "is not a dword"},
      {"registry HKLM\\a n binary \"0g\"", "pairs of hex digits"},
      {"registry HKLM\\a n binary \"123\"", "pairs of hex digits"},
      {"registry HKLM\\a n real 1.5", "is not a value type"},
  };
  for (const Case& c : cases) {
    const auto script = ParseInstallScript(std::string("# first line\nfolder Maps\n") + c.line + "\nfolder More\n");
    ASSERT_FALSE(script.ok()) << c.line;
    EXPECT_EQ(script.status.code, platform::StatusCode::Malformed);
    EXPECT_NE(script.status.message.find("line 3: "), std::string::npos) << c.line << ": " << script.status.message;
    EXPECT_NE(script.status.message.find(c.problem), std::string::npos) << c.line << ": " << script.status.message;
  }
}

TEST(InstallScript, LoadScriptsAndManifestsDifferOnlyInTheirHeader) {
  const std::string steps = "file noctaris.exe\n";
  const std::string header = "application NoctarisPro\ninstalldir \"\\Program Files\\NoctarisPro\"\n";
  // A load script is steps alone; a manifest needs both application and installdir before its
  // steps, and one with only application is refused.
  EXPECT_TRUE(ParseLoadScript(steps).ok());
  EXPECT_FALSE(ParseLoadScript(header + steps).ok());
  EXPECT_FALSE(ParseCabinetManifest(steps).ok());
  EXPECT_FALSE(ParseCabinetManifest("application NoctarisPro\n" + steps).ok());
  const auto manifest = ParseCabinetManifest(header + steps);
  ASSERT_TRUE(manifest.ok()) << manifest.status.message;
  EXPECT_EQ(*manifest->application, "NoctarisPro");
  EXPECT_EQ(*manifest->installDir, "\\Program Files\\NoctarisPro");

  // The application name may not contain a backslash or appear twice, and installdir must be an
  // absolute device path that does not climb with ..
  for (const char* bad : {"application a\\b\ninstalldir \\x\n", "application a\napplication b\ninstalldir \\x\n",
                          "application a\ninstalldir relative\n", "application a\ninstalldir \\..\\x\n"})
    EXPECT_FALSE(ParseCabinetManifest(bad).ok()) << bad;
}

TEST(InstallScript, RelativePathsLieInTheInstallationFolder) {
  // A relative path is joined below the folder, a trailing backslash on the folder giving no
  // doubled separator; a path starting with a backslash is already absolute and comes back
  // unchanged.
  EXPECT_EQ(DevicePathIn("\\Program Files\\X", "x.exe"), "\\Program Files\\X\\x.exe");
  EXPECT_EQ(DevicePathIn("\\Program Files\\X\\", "Maps\\a"), "\\Program Files\\X\\Maps\\a");
  EXPECT_EQ(DevicePathIn("\\Program Files\\X", "\\Windows\\a.dat"), "\\Windows\\a.dat");
}

}  // namespace
}  // namespace standins
