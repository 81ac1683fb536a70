/*
 * Builds test distributions in the setup folder. Tests pass their changes over the base keys, and
 * DescriptionText turns the merged keys into INI-style text. DistributionFixture writes the sized
 * files and then the description file.
 */
#pragma once
// A setup description built from a base distribution and the changes a test makes to it.
#include <map>
#include <string>

#include "installer/tests/installer_test_support.h"

namespace installer::testing {

// "Section/Key" -> value; kLeftOut removes the key.
using DescriptionKeys = std::map<std::string, std::string>;
// The marker is compared as a whole value. Because of this, a test cannot give a key the literal
// text "<left out>".
inline constexpr const char* kLeftOut = "<left out>";

// A two-file application that supports both channels, with one filter and a licence.
inline DescriptionKeys BaseDescriptionKeys() {
  return {
      {"Settings/CEAppName", "Noctaris"},
      {"Settings/DisplayName", "Noctaris Pro"},
      {"Settings/InstallDir", "\\Program Files\\Noctaris"},
      {"Settings/SupportCE10", "true"},
      {"Settings/SupportCE20", "true"},
      {"Settings/LicenseAgreement", "C:\\dist\\licence.txt"},
      {"Wizard/FileVersion", "2"},
      {"Wizard/FileCount", "3"},
      {"Wizard/FileFilterCount", "1"},
      {"Wizard/Cabfiles", "noctaris.cab, data.cab"},
      {"File00/Filepath", "Windows\\noctaris.exe"},
      {"File00/CEPlatforms", "1,2"},
      {"File01/Filepath", "libnx.so"},
      {"File01/CEPlatforms", "1"},
      {"File02/Filepath", "\\Windows\\Start Menu\\Noctaris.lnk"},
      {"File02/Shortcut", "true"},
      {"Filter00/FilterDll", "libnxfilter.so"},
      {"Filter00/CLSID", "6C2D1E40-7A1B-4C3D-9E8F-0A1B2C3D4E5F"},
      {"Filter00/HpcDescription", "Noctaris Sky"},
      {"Filter00/DeskDescription", "Noctaris Sky Document"},
      {"Filter00/HpcExt", "NXS"},
      {"Filter00/DeskExt", "nxd"},
      {"Filter00/HpcToDesktop", "true"},
      {"Filter00/HpcIcon", "1"},
      {"Filter00/DeskIcon", "2"},
  };
}

inline std::string DescriptionText(const DescriptionKeys& changes) {
  // A change replaces the base value of an existing key, or adds a key the base lacks.
  DescriptionKeys keys = BaseDescriptionKeys();
  for (const auto& [key, value] : changes) keys[key] = value;
  std::string text, section;
  // A std::map is sorted by its "Section/Key" text. This keeps each section's keys together and
  // writes the sections in sorted order: File00, File01, File02, Filter00, Settings, Wizard. A new
  // header is written whenever the section changes, so the text begins with "\r\n".
  for (const auto& [key, value] : keys) {
    // If every key of a section is left out, that section gets no header at all.
    if (value == kLeftOut) continue;
    // A key without '/' makes `find` return npos. It is then used whole as both the section and
    // the key name, because npos + 1 wraps to 0.
    const std::string keySection = key.substr(0, key.find('/'));
    if (keySection != section) text += "\r\n[" + (section = keySection) + "]\r\n";
    text += key.substr(key.find('/') + 1) + "=" + value + "\r\n";
  }
  return text;
}

// The files of the base distribution, with their sizes in bytes.
inline const std::map<std::string, std::size_t>& BaseDistributionFiles() {
  // Built once, on first use, and shared by every test.
  static const std::map<std::string, std::size_t> files = {
      {"noctaris.exe", 3000}, {"libnx.so", 700},      {"Noctaris.ld", 40},  {"Noctaris.ini", 60},
      {"noctaris.cab", 5000}, {"data.cab", 9000},     {"licence.txt", 80},  {"libnxfilter.so", 400},
      {"unTarvik.exe", 100},
  };
  return files;
}

class DistributionFixture : public DesktopFixture {
 protected:
  // Sizes in `sizeChanges` replace or add entries; a size of kMissing leaves that file out.
  void WriteDistribution(const DescriptionKeys& changes, const std::map<std::string, std::size_t>& sizeChanges = {}) {
    std::map<std::string, std::size_t> files = BaseDistributionFiles();
    for (const auto& [name, size] : sizeChanges) files[name] = size;
    for (const auto& [name, size] : files) {
      if (size == std::size_t(-1)) continue;  // left out
      std::string content(size, 'x');
      // The licence gets readable lines unless a test gives its own size; in that case it is
      // filled with that many 'x' bytes, like every other file.
      if (name == "licence.txt" && sizeChanges.count(name) == 0) content = "Line one of the licence.\nLine two.\n";
      SetupFile(name, content);
    }
    // The description is written after all the files, and it always replaces the description file.
    SetupFile("Tarvik.tdf", DescriptionText(changes));
  }
  static constexpr std::size_t kMissing = std::size_t(-1);
};

}  // namespace installer::testing
