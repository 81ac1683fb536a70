/*
 * Looks up the installer's version strings by path in a fixed table, ignoring case, and builds the
 * About text from four paths named in the string table.
 */
#include "installer/version_resource.h"

#include <array>
#include <utility>

#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "platform/system/ascii_case.h"

#ifndef TARVIK_VERSION
// The version used when the build defines none.
#define TARVIK_VERSION "1.0"
#endif

namespace installer {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kVersionStrings = {{
    {"\\StringFileInfo\\040904B0\\ProductName", "Tarvik"},
    {"\\StringFileInfo\\040904B0\\ProductVersion", TARVIK_VERSION},
    {"\\StringFileInfo\\040904B0\\LegalCopyright", "Copyright \u00A9 The Noctaris developers"},
    {"\\StringFileInfo\\040904B0\\Comments", "Installs Windows\u00AE CE applications from the desktop."},
}};

}  // namespace

// Linear search over four entries; an unknown path gives nullopt.
std::optional<std::string> QueryVersionValue(std::string_view path) {
  for (const auto& [key, value] : kVersionStrings) {
    if (platform::EqualsIgnoringCase(key, path)) return std::string(value);
  }
  return std::nullopt;
}

std::string VersionText() {
  const std::optional<std::string> name = QueryVersionValue(InstallerString(msg::kVersionProductNamePath));
  const std::optional<std::string> version = QueryVersionValue(InstallerString(msg::kVersionProductVersionPath));
  const std::optional<std::string> copyright = QueryVersionValue(InstallerString(msg::kVersionCopyrightPath));
  const std::optional<std::string> comments = QueryVersionValue(InstallerString(msg::kVersionCommentsPath));
  if (!name && !copyright && !comments) return std::string(InstallerString(msg::kFixedVersionText));
  std::string text;
  // The name with its version fills the two-slot format; without a version, the name stands alone.
  if (name) text += (version ? FormatString(msg::kNameAndVersion, {*name, *version}) : *name) + "\r\n";
  if (copyright) text += *copyright + "\r\n";
  // When all four are found the text has three lines, and only the last lacks CR LF.
  if (comments) text += *comments;
  return text;
}

}  // namespace installer
