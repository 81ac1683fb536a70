/*
 * Splits the installer's command line into blank-separated fields and checks them. A field that
 * opens with a double quote runs to the next double quote, with no escapes, and must be followed
 * by a blank or the end. Exactly seven fields are required. Fields 0 to 3 and 6 fill the result,
 * the byte count must be a whole unsigned 32-bit number, and the application, folder and script
 * must be non-empty.
 */
#include "standins/ppcload/loader_command_line.h"

#include <charconv>
#include <vector>

namespace standins {
namespace {

constexpr std::size_t kFieldCount = 7;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

platform::Status Wrong(const std::string& why) {
  return platform::Status::Failure(platform::StatusCode::Malformed, "loader command line: " + why);
}

}  // namespace

platform::Result<LoaderCommandLine> ParseLoaderCommandLine(std::string_view commandLine) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (true) {
    while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
    // Trailing blanks end the loop here; an empty or all-blank line yields zero fields and fails
    // the count.
    if (i == commandLine.size()) break;
    if (commandLine[i] == '"') {
      // There are no escapes, so a backslash just before the closing quote stays in the text.
      const std::size_t close = commandLine.find('"', i + 1);
      if (close == std::string_view::npos) return Wrong("a quoted field is not closed");
      // A pair of empty quotes still makes a field, which keeps the two unused fields in the
      // count.
      fields.emplace_back(commandLine.substr(i + 1, close - i - 1));
      i = close + 1;
      // Text glued to a closing quote, as in "a"x, is refused rather than split into a second
      // field.
      if (i < commandLine.size() && !IsBlank(commandLine[i])) return Wrong("a quoted field must be followed by a blank");
    } else {
      const std::size_t start = i;
      while (i < commandLine.size() && !IsBlank(commandLine[i])) ++i;
      fields.emplace_back(commandLine.substr(start, i - start));
    }
  }
  if (fields.size() != kFieldCount)
    return Wrong(std::to_string(fields.size()) + " fields instead of " + std::to_string(kFieldCount));

  LoaderCommandLine parsed;
  parsed.cpuType = fields[0];
  parsed.application = fields[1];
  parsed.installDir = fields[2];
  const std::string& bytes = fields[3];
  // Parsing into an unsigned 32-bit value refuses a sign ("-5"), trailing letters ("12k") and
  // overflow ("99999999999" gives result_out_of_range).
  const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), parsed.requiredBytes);
  if (bytes.empty() || error != std::errc() || end != bytes.data() + bytes.size())
    return Wrong("\"" + bytes + "\" is not a number of bytes");
  // Fields 4 and 5 are skipped.
  parsed.scriptPath = fields[6];
  if (parsed.application.empty() || parsed.installDir.empty() || parsed.scriptPath.empty())
    return Wrong("the application, its folder and the script must be named");
  return parsed;
}

}  // namespace standins
