#pragma once
// Names taken from a distribution's own files (a load script, a manager file, a cabinet's
// manifest) that must name a file in one given folder: a single name, never a path.

#include <filesystem>
#include <string_view>

#include "platform/system/status.h"

namespace standins {

// True for a name that stays inside its folder: not empty, not "." or "..", no separator
// ("\", "/", ":"), no control byte and none of the characters the machines refuse in names.
bool IsPlainFileName(std::string_view name);

// The host file a plain name denotes in a host folder, its letters matched in any case as the
// machines match them; a name that is not plain is refused (InvalidPath).
platform::Result<std::filesystem::path> FileInFolder(const std::filesystem::path& folder, std::string_view name);

}  // namespace standins
