/*
 * Turns the viewer's argument list into a HelpCommandLine in one left-to-right pass. It stops at
 * the first bad argument with a message naming it. Flags set booleans, the four valued options
 * consume the following argument, and the single bare argument becomes the target; repeating a
 * valued option keeps the last value.
 */
#include "standins/peghelp/help_command_line.h"

#include <charconv>

namespace help {

namespace {
constexpr int kLargestScale = 8;

HelpCommandLineParse Error(std::string message) { return HelpCommandLineParse{std::nullopt, std::move(message)}; }
}  // namespace

HelpCommandLineParse ParseHelpCommandLine(const std::vector<std::string>& args) {
  HelpCommandLine line;
  bool haveTarget = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--help") {
      line.help = true;
    } else if (arg == "--device-root" || arg == "--script" || arg == "--clock" || arg == "--scale") {
      // Checked before taking args[++i], so an option given as the last argument is reported
      // instead of reading past the end.
      if (!hasValue) return Error(arg + " needs a value");
      const std::string& value = args[++i];
      if (arg == "--device-root") line.deviceRoot = value;
      else if (arg == "--script") line.scriptPath = value;
      else if (arg == "--clock") line.clock = value;
      else {
        int scale = 0;
        // from_chars must consume the whole value and land in range: "3x" stops early and fails
        // the end check, "0" and "-2" fall below 1, and an overlong number sets ec.
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), scale);
        if (ec != std::errc() || end != value.data() + value.size() || scale < 1 || scale > kLargestScale)
          return Error("--scale: \"" + value + "\" is not a whole number from 1 to " + std::to_string(kLargestScale));
        line.scale = scale;
      }
    } else if (arg.starts_with("--")) {
      // Any other word starting "--" is refused instead of being taken as a file name; a lone "-"
      // still falls through to the target.
      return Error("unknown option \"" + arg + "\"");
    } else if (haveTarget) {
      return Error("more than one help file: \"" + line.target + "\" and \"" + arg + "\"");
    } else {
      line.target = arg;
      haveTarget = true;
    }
  }
  return HelpCommandLineParse{line, {}};
}

std::string HelpCommandLineUsage() {
  return "usage: peghelp [FILE[#ANCHOR]] [--device-root DIR] [--headless] [--scale N] [--script FILE]\n"
         "               [--clock \"YYYY-MM-DD HH:MM:SS\"]\n"
         "Shows the help file FILE of the device's \\Windows folder, at ANCHOR when given.\n";
}

}  // namespace help
