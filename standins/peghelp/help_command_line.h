#pragma once
// The help viewer's command line, as the device passes it ("NX2000.htp#Main_Contents")
// with the host options every emulated program takes:
//   FILE[#ANCHOR]           the help file in \Windows and the topic to show
//   --device-root DIR       host folder of the emulated handheld
//   --headless              run without a window
//   --scale N               integer window scale factor
//   --script FILE           drive the viewer from a script of user actions
//   --clock "YYYY-MM-DD HH:MM:SS"  starting reading of the device clock (the taskbar's time)
//   --help                  print usage
#include <optional>
#include <string>
#include <vector>

namespace help {

struct HelpCommandLine {
  std::string target;  // empty when none was given
  std::optional<std::string> deviceRoot;
  std::optional<std::string> clock;
  bool headless = false;
  std::optional<int> scale;
  std::optional<std::string> scriptPath;
  bool help = false;
};

inline constexpr int kHelpCommandLineErrorExitCode = 2;

struct HelpCommandLineParse {
  std::optional<HelpCommandLine> commandLine;
  std::string error;  // set when commandLine is empty, naming the argument
};

// args excludes the program name.
HelpCommandLineParse ParseHelpCommandLine(const std::vector<std::string>& args);

std::string HelpCommandLineUsage();

}  // namespace help
