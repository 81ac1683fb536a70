/*
 * Reads a registry file without changing it: a NotFound read gives an empty tree, any other read
 * failure is returned, and the text is parsed with the file's name passed along.
 */
#include "standins/services/registry_file.h"

#include "platform/system/atomic_file.h"
#include "platform/system/registry.h"
#include "platform/system/registry_text.h"

namespace standins {

platform::Result<platform::RegistryTree> ReadRegistryFile(const std::filesystem::path& file) {
  platform::Result<std::string> text = platform::ReadHostFile(file, platform::kMaxRegistryFileBytes);
  if (!text && text.status.code == platform::StatusCode::NotFound) return platform::RegistryTree{};
  if (!text) return text.status;
  return platform::ParseRegistryText(*text, file.string());
}

}  // namespace standins
