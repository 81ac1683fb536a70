/*
 * Stores the device's system colours as a two-line text file: a "current" line, then a "saved"
 * line. Each line is the word followed by one six-digit hexadecimal value per entry. Reading
 * accepts only that exact form; otherwise it falls back to the shell's defaults as a whole and
 * never mixes stored and default entries.
 */
#include "platform/system/device_system_colours.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "platform/system/atomic_file.h"

namespace platform {
namespace {

constexpr std::string_view kCurrentWord = "current";
constexpr std::string_view kSavedWord = "saved";
constexpr ColourRef kLargestColour = 0xFFFFFF;
constexpr std::size_t kLargestFileBytes = 4096;

std::string LineOf(std::string_view word, const std::array<ColourRef, kSystemColourCount>& entries) {
  std::string line(word);
  for (ColourRef c : entries) {
    char hex[8];
    // Values are uppercase and zero-padded to six digits, so 0x0000FF is written as " 0000FF".
    std::snprintf(hex, sizeof hex, " %06X", static_cast<unsigned>(c));
    line += hex;
  }
  return line + "\n";
}

// "WORD RRGGBB x7" (0x00BBGGRR words in hexadecimal), or false.
bool ParseLine(const std::string& line, std::string_view word, std::array<ColourRef, kSystemColourCount>& entries) {
  std::istringstream in(line);
  std::string first;
  if (!(in >> first) || first != word) return false;
  for (ColourRef& entry : entries) {
    std::string hex;
    if (!(in >> hex)) return false;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), entry, 16);
    // Each token must be hexadecimal digits alone, read to its end and no larger than 0xFFFFFF, so
    // "0x1F" or "1G" fails the line.
    if (error != std::errc() || end != hex.data() + hex.size() || entry > kLargestColour) return false;
  }
  std::string extra;
  // Any token after the last entry fails the line.
  return !(in >> extra);
}

}  // namespace

SystemColours ReadDeviceSystemColours(const std::filesystem::path& deviceFolder) {
  const SystemColours shell = DefaultSystemColours();
  Result<ReadableFile> file = ReadableFile::Open(deviceFolder / kSystemColoursFileName);
  if (!file) return shell;
  Result<std::string> text = file->ReadAll(kLargestFileBytes);
  if (!text) return shell;
  std::istringstream lines(*text);
  std::string current, saved;
  SystemColours colours = shell;
  if (!std::getline(lines, current) || !std::getline(lines, saved) || !ParseLine(current, kCurrentWord, colours.current) ||
      !ParseLine(saved, kSavedWord, colours.saved))
    return shell;
  return colours;
}

Status WriteDeviceSystemColours(const std::filesystem::path& deviceFolder, const SystemColours& colours) {
  return WriteFileAtomically(deviceFolder / kSystemColoursFileName,
                             LineOf(kCurrentWord, colours.current) + LineOf(kSavedWord, colours.saved));
}

bool IsRedTint(const SystemColours& colours) {
  constexpr ColourRef kGreenAndBlue = 0xFFFF00;
  // With entries in 0x00BBGGRR form, this mask keeps the green and blue bytes. So 0x00007F and
  // black 0x000000 pass, while 0x0100FF fails.
  return std::all_of(colours.current.begin(), colours.current.end(),
                     [](ColourRef c) { return (c & kGreenAndBlue) == 0; });
}

}  // namespace platform
