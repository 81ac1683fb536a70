/*
 * Turns the installer's argument list into a TarvikCommandLine, or into a single error message.
 * Flags without a value are matched in a loop. Options that take a value look up a map of setters;
 * each setter stores the next argument and returns either an empty string or a problem, and the
 * first problem ends parsing. Provisioning options are collected apart and are attached to the
 * line only after the whole list is read and found consistent with --provision.
 */
#include "installer/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace installer {
namespace {

// The upper bound for --scale; the refusal message prints this same bound.
constexpr int kMaxScale = 8;

// The whole text must be a decimal int. "3" gives 3, while "3x", "", " 3", "+3" and values beyond
// int's range give nullopt.
std::optional<int> ParseNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

TarvikCommandLineParse ParseTarvikCommandLine(const std::vector<std::string>& arguments) {
  TarvikCommandLine line;
  ProvisionOptions provision;
  // provisioning records --provision itself. provisionOptionSeen records any option that needs it,
  // and both are checked only after the loop, so the order of the arguments does not matter.
  bool provisioning = false;
  bool provisionOptionSeen = false;
  using Setter = std::function<std::string(const std::string&)>;
  // Each setter captures line, provision and the flags by reference and returns an empty string on
  // success.
  const std::map<std::string, Setter> valued = {
      {"--setup-folder", [&](const std::string& v) { line.setupFolder = v; return std::string(); }},
      {"--desktop-root", [&](const std::string& v) { line.desktopRoot = v; return std::string(); }},
      {"--device-root", [&](const std::string& v) { line.deviceRoot = v; return std::string(); }},
      {"--script", [&](const std::string& v) { line.scriptPath = v; return std::string(); }},
      {"--scale",
       [&](const std::string& v) {
         const std::optional<int> scale = ParseNumber(v);
         // For example "0", "9" or "two" is refused.
         if (!scale || *scale < 1 || *scale > kMaxScale) return "--scale takes a whole number from 1 to " + std::to_string(kMaxScale);
         line.scale = *scale;
         return std::string();
       }},
      {"--generation",
       [&](const std::string& v) {
         // The option is marked as seen before its value is checked, though a bad value ends
         // parsing with its own message anyway.
         provisionOptionSeen = true;
         const std::optional<int> generation = ParseNumber(v);
         if (!generation || (*generation != 1 && *generation != 2)) return std::string("--generation takes 1 or 2");
         provision.generation = *generation;
         return std::string();
       }},
      {"--partner",
       [&](const std::string& v) {
         provisionOptionSeen = true;
         if (v.empty() || v.find('\\') != std::string::npos) return std::string("--partner takes a name without \"\\\"");
         // --partner may be repeated; each accepted name is appended in order.
         provision.partners.push_back(v);
         return std::string();
       }},
      {"--loader", [&](const std::string& v) { provisionOptionSeen = true; provision.loaderLibrary = v; return std::string(); }},
      {"--app-manager", [&](const std::string& v) { provisionOptionSeen = true; provision.appManager = v; return std::string(); }},
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--headless") {
      line.headless = true;
    } else if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--provision") {
      provisioning = true;
    } else if (argument == "--without-partners-key") {
      provisionOptionSeen = true;
      provision.withoutPartnersKey = true;
    } else if (const auto setter = valued.find(argument); setter != valued.end()) {
      // An option that takes a value is refused when it is the last argument.
      if (i + 1 >= arguments.size()) return {std::nullopt, argument + " needs a value"};
      // The pre-increment consumes the value so it is not read as an option. The value may itself
      // look like one: "--script --help" sets scriptPath to "--help".
      if (std::string problem = setter->second(arguments[++i]); !problem.empty()) return {std::nullopt, problem};
    } else {
      return {std::nullopt, "unknown argument \"" + argument + "\" (tarvik --help lists the options)"};
    }
  }
  // For example "--generation 2" given without "--provision" is refused here.
  if (provisionOptionSeen && !provisioning) return {std::nullopt, "provisioning options need --provision"};
  if (provisioning) {
    // A generation still at 0 is refused with the message asking for --generation.
    if (provision.generation == 0) return {std::nullopt, "--provision needs --generation 1 or 2"};
    // --app-manager is refused with generation 1.
    if (provision.generation == 1 && provision.appManager) return {std::nullopt, "generation 1 has no Application Manager"};
    line.provision = provision;
  }
  // An empty error string together with a line means success.
  return {line, ""};
}

std::string TarvikUsage() {
  return "usage: tarvik [--setup-folder DIR] [--desktop-root DIR] [--device-root DIR]\n"
         "              [--headless] [--scale N] [--script FILE]\n"
         "       tarvik --provision --generation 1|2 [--partner NAME]... [--without-partners-key]\n"
         "              [--loader LIBRARY] [--app-manager PROGRAM] [--desktop-root DIR]\n"
         "\n"
         "Installs the application of the setup folder (default: the folder of tarvik) from the\n"
         "emulated desktop onto the emulated handheld. --provision installs the desktop's device\n"
         "services of generation 1 (device loader library) or 2 (also the Application Manager) and\n"
         "registers partnerships.\n";
}

}  // namespace installer
