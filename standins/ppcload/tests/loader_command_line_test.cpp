#include "standins/ppcload/loader_command_line.h"

#include <gtest/gtest.h>

namespace standins {
namespace {

TEST(LoaderCommandLine, ReadsTheInstallersFields) {
  const auto parsed = ParseLoaderCommandLine(
      "x86_64 \"NoctarisPro\" \"\\Program Files\\NoctarisPro\\\" 4096 \"\" \"\" \"Z:\\home\\ann\\My Setup\\NoctarisPro.ld\"");
  ASSERT_TRUE(parsed.ok()) << parsed.status.message;
  EXPECT_EQ(parsed->cpuType, "x86_64");
  EXPECT_EQ(parsed->application, "NoctarisPro");
  // A backslash before the closing quote belongs to the text: the installer does not escape.
  EXPECT_EQ(parsed->installDir, "\\Program Files\\NoctarisPro\\");
  EXPECT_EQ(parsed->requiredBytes, 4096u);
  EXPECT_EQ(parsed->scriptPath, "Z:\\home\\ann\\My Setup\\NoctarisPro.ld");
}

TEST(LoaderCommandLine, RefusesWhatTheInstallerCannotHaveMeant) {
  for (const char* line : {
           "",
           "x86_64 \"NoctarisPro\" \"\\Program Files\" 4096 \"\" \"\"",                    // six fields
           "x86_64 \"NoctarisPro\" \"\\Program Files\" 4096 \"\" \"\" \"a.ld\" extra",     // eight
           "x86_64 \"NoctarisPro\" \"\\Program Files\" -5 \"\" \"\" \"a.ld\"",              // negative size
           "x86_64 \"NoctarisPro\" \"\\Program Files\" 12k \"\" \"\" \"a.ld\"",             // not a number
           "x86_64 \"NoctarisPro\" \"\\Program Files\" 99999999999 \"\" \"\" \"a.ld\"",     // too large
           "x86_64 \"NoctarisPro\" \"\\Program Files\" 4096 \"\" \"\" \"a.ld",              // unclosed
           "x86_64 \"NoctarisPro\"x \"\\Program Files\" 4096 \"\" \"\" \"a.ld\"",           // glued
           "x86_64 \"\" \"\\Program Files\" 4096 \"\" \"\" \"a.ld\"",                       // no name
           "x86_64 \"NoctarisPro\" \"\\Program Files\" 4096 \"\" \"\" \"\"",                // no script
       }) {
    EXPECT_FALSE(ParseLoaderCommandLine(line).ok()) << line;
  }
}

}  // namespace
}  // namespace standins
