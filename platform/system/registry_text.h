#pragma once
// The registry file: a line-oriented text a person can read and, with care, edit.
//
//   noctaris-registry 1
//   # comments and blank lines are ignored
//   key "HKEY_LOCAL_MACHINE\Software\Velmora\NX2KPC"
//   value "Settings" binary 00 01 fe ff
//   value "" string "text of the default value"
//   value "Count" dword 0x0000000a
//
// The first line names the format and its version. A "key" line gives a full key path, root
// first, creating the keys on it; the "value" lines below it belong to that key. Below a long
// key path the writer names each further key by its level instead of repeating the path:
//
//   subkey 9 "Name"
//
// is the key "Name" below the key at level 8 (a root is level 0) of the nearest key line
// above it. Keys lie at most kMaxRegistryKeyDepth levels below their root. Types are
// "string", "binary" (hex bytes separated by blanks) and "dword" (0x and up to 8 hex digits, or
// decimal). Inside double quotes every byte stands for itself except "%", a double quote and
// control bytes, which are written as % and two hex digits ("%25", "%22", "%0A").

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/registry_tree.h"
#include "platform/system/status.h"

namespace platform {

std::string FormatRegistryText(const RegistryTree& tree);

// `sourceName` names the file in messages, which also give the line and what is wrong there.
// A value given twice in its key is not fatal: the last one is kept, and `notes` (when given)
// says so with the line.
Result<RegistryTree> ParseRegistryText(std::string_view text, const std::string& sourceName,
                                       std::vector<std::string>* notes = nullptr);

}  // namespace platform
