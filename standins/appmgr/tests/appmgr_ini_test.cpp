/*
 * Tests the Application Manager file parser on one well-formed file with CRLF line endings and on
 * a table of files it must refuse, checking each refusal message for a telling phrase.
 */
#include "standins/appmgr/appmgr_ini.h"

#include <gtest/gtest.h>

namespace standins {
namespace {

TEST(AppManagerIni, ListsComponentsAndTheirCabinets) {
  // The section [noctarispro] serves Component NoctarisPro, so section names match regardless of
  // case; spaces around '=' and ',' are dropped, and the quotes around Description are removed.
  const auto components = ParseAppManagerIni(
      "[CEAppManager]\r\nVersion = 1.0\r\nComponent=NoctarisPro, Extras\r\n\r\n"
      "[noctarispro]\r\nDescription=\"The pocket planetarium\"\r\nCabFiles=NoctarisPro.cab , Maps.cab\r\n"
      "[Extras]\r\nCabFiles=extras.cab\r\n");
  ASSERT_TRUE(components.ok()) << components.status.message;
  ASSERT_EQ(components->size(), 2u);
  EXPECT_EQ((*components)[0].name, "NoctarisPro");
  EXPECT_EQ((*components)[0].description, "The pocket planetarium");
  EXPECT_EQ((*components)[0].cabinets, (std::vector<std::string>{"NoctarisPro.cab", "Maps.cab"}));
  // A component with no Description takes its own name as its description.
  EXPECT_EQ((*components)[1].description, "Extras");
  EXPECT_EQ((*components)[1].cabinets, std::vector<std::string>{"extras.cab"});
}

TEST(AppManagerIni, RefusesFilesItCannotInstallFrom) {
  const std::string header = "[CEAppManager]\nVersion=1.0\nComponent=A\n";
  struct Case {
    std::string text;
    const char* problem;
  };
  const Case cases[] = {
      {"", "no [CEAppManager] Version"},
      {"[CEAppManager]\nVersion=2.0\nComponent=A\n[A]\nCabFiles=a.cab\n", "version 2.0"},
      {"[CEAppManager]\nVersion=1.0\n", "no [CEAppManager] Component"},
      {"[CEAppManager]\nVersion=1.0\nComponent=A,,B\n[A]\nCabFiles=a.cab\n", "an empty name"},
      {header, "component A lists no CabFiles"},
      {header + "[A]\nCabFiles=a.cab,\n", "\"\" is not a file name"},
      {header + "[A]\nCabFiles=..\\..\\a.cab\n", "is not a file name"},
      {header + "[A]\nCabFiles=C:\\Windows\\a.cab\n", "is not a file name"},
      {header + "[A]\nCabFiles=/tmp/a.cab\n", "is not a file name"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseAppManagerIni(c.text);
    ASSERT_FALSE(parsed.ok()) << c.text;
    EXPECT_NE(parsed.status.message.find(c.problem), std::string::npos) << c.text << ": " << parsed.status.message;
  }
}

}  // namespace
}  // namespace standins
