/*
 * Reads the Application Manager file into its list of components. The [CEAppManager] section
 * supplies the version and the comma-separated component names, and each name's own section
 * supplies its description and cabinets. The first missing or wrong entry ends the parse with a
 * Malformed status and no partial list.
 */
#include "standins/appmgr/appmgr_ini.h"

#include "platform/system/profile_strings.h"
#include "standins/services/plain_file_name.h"

namespace standins {
namespace {

constexpr std::string_view kManagerSection = "CEAppManager";
constexpr std::string_view kSupportedMajorVersion = "1";

platform::Status Wrong(const std::string& why) { return platform::Status::Failure(platform::StatusCode::Malformed, why); }

// Items of a comma-separated list, without the blanks around them; empty items are kept, so
// that the caller can refuse them.
std::vector<std::string> ListItems(std::string_view list) {
  std::vector<std::string> items;
  while (true) {
    const std::size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    const std::size_t first = item.find_first_not_of(" \t");
    // Spaces and tabs are trimmed from both ends, and an all-blank item becomes empty. For "a,
    // ,b," the items are "a", "", "b" and "", and an empty list gives one empty item.
    item = first == std::string_view::npos ? std::string_view{} : item.substr(first, item.find_last_not_of(" \t") - first + 1);
    items.emplace_back(item);
    if (comma == std::string_view::npos) return items;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

platform::Result<std::vector<AppManagerComponent>> ParseAppManagerIni(std::string_view text) {
  const platform::ProfileDocument document = platform::ProfileDocument::Parse(text);
  const std::string version = document.Value(kManagerSection, "Version").value_or("");
  if (version.empty()) return Wrong("no [CEAppManager] Version");
  // Only the major version counts: "1.0" and "1" pass, while "10.2" gives "10" and is refused.
  if (version.substr(0, version.find('.')) != kSupportedMajorVersion)
    return Wrong("version " + version + " of the Application Manager file is not supported");
  const std::string componentList = document.Value(kManagerSection, "Component").value_or("");
  if (componentList.empty()) return Wrong("no [CEAppManager] Component");

  std::vector<AppManagerComponent> components;
  for (const std::string& name : ListItems(componentList)) {
    if (name.empty()) return Wrong("an empty name in the Component list");
    // A name listed twice gives two components, both read from the same section.
    AppManagerComponent component{name, document.Value(name, "Description").value_or(""), {}};
    if (component.description.empty()) component.description = name;
    const std::string cabinets = document.Value(name, "CabFiles").value_or("");
    if (cabinets.empty()) return Wrong("component " + name + " lists no CabFiles");
    for (const std::string& cabinet : ListItems(cabinets)) {
      // Each cabinet must pass IsPlainFileName, and the first one that does not ends the whole
      // parse.
      if (!IsPlainFileName(cabinet))
        return Wrong("component " + name + ": \"" + cabinet + "\" is not a file name of the manager file's folder");
      component.cabinets.push_back(cabinet);
    }
    components.push_back(std::move(component));
  }
  return components;
}

}  // namespace standins
