#pragma once
// A machine's registry file read as it is stored, without the side effects of opening it for
// changes (platform::Registry moves an unreadable file aside): for questions, and for checking
// that a change can be made before anything else is.

#include <filesystem>

#include "platform/system/registry_tree.h"
#include "platform/system/status.h"

namespace standins {

// The registry in `file`; a missing file is an empty registry, an unreadable or malformed one fails.
platform::Result<platform::RegistryTree> ReadRegistryFile(const std::filesystem::path& file);

}  // namespace standins
