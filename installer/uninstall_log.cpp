/*
 * Keeps an uninstall log in memory and writes it out whole as profile text. Open clears all state
 * and, when given an application name, replays the entries of an earlier log of that application
 * through the same Record calls. Each Record call does nothing until Open has run. Files, keys and
 * values are each deduplicated ignoring case. RecordRootKey and RecordSubkey set the current key,
 * and RecordValue attaches values to it, so a value has to be recorded after its key. Text
 * serialises the vectors in order, and Save or SaveInto writes that text.
 */
#include "installer/uninstall_log.h"

#include <algorithm>
#include <optional>

#include "installer/setup_description.h"
#include "platform/system/ascii_case.h"
#include "platform/system/atomic_file.h"
#include "platform/system/profile_escaping.h"
#include "platform/system/profile_strings.h"
#include "platform/system/readable_file.h"

namespace installer {
namespace {

// More entries than any installation writes: an earlier log counting more is not read further.
constexpr std::uint32_t kMaxTakenOverEntries = 100000;

const char* FlagText(bool flag) { return flag ? "true" : "false"; }

// A missing entry counts as false; the text "TRUE" counts as true, because the comparison ignores
// case.
bool IsTrue(const std::optional<std::string>& flag) { return flag && platform::EqualsIgnoringCase(*flag, "true"); }

// A value of an earlier log as it was written, quotes given back where the marker says so.
std::string ReadBack(const platform::ProfileDocument& log, const std::string& section, std::string_view key,
                     std::string_view quotedMarker = {}) {
  // A missing entry reads as an empty string, and callers treat an empty path as no entry at all.
  std::string text = platform::UnescapeProfileValue(log.Value(section, key).value_or(""));
  // The profile parser strips a pair of enclosing quotes, so a value written as "\"Old.Document\""
  // reads back as Old.Document; OldQuoted=true restores the quotes.
  if (!quotedMarker.empty() && IsTrue(log.Value(section, quotedMarker))) text = "\"" + text + "\"";
  return text;
}

void AppendEntry(std::string& text, std::string_view key, std::string_view value) {
  // Each entry is one key=value line ended by CR LF, with the value escaped so the parser gives
  // the text back.
  text.append(key).append("=").append(platform::EscapeProfileValue(value)).append("\r\n");
}

}  // namespace

// A lone quote character has size 1 and is not marked; an empty pair "\"\"" is.
bool IsQuotedText(std::string_view text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

std::string_view ShortRootName(platform::RegistryRoot root) {
  switch (root) {
    case platform::RegistryRoot::ClassesRoot: return "HKCR";
    case platform::RegistryRoot::CurrentUser: return "HKCU";
    case platform::RegistryRoot::LocalMachine: return "HKLM";
    case platform::RegistryRoot::Users: return "HKU";
  }
  // Reached only for a value outside the four enumerators handled above.
  return "HKLM";
}

// Calling Open again throws away everything recorded so far, even when the log is already open.
void UninstallLog::Open(const std::filesystem::path& hostFile, std::string_view application) {
  file_ = hostFile;
  application_.clear();
  display_.clear();
  files_.clear();
  keys_.clear();
  currentKey_ = 0;
  lastRootKeyPath_.clear();
  open_ = true;
  // Without an application name the earlier file is never read, and the first Save replaces
  // whatever it holds.
  if (application.empty()) return;
  // If the file is missing, unreadable or over the size limit, the log stays open and empty.
  if (platform::Result<std::string> text = platform::ReadHostFile(hostFile, platform::kMaxProfileFileBytes))
    TakeOver(*text, application);
}

// Entries are replayed through RecordFile, RecordKeyPath and RecordValue in file order, so their
// order and deduplication match a fresh recording, and re-saving unchanged input gives the same
// text.
void UninstallLog::TakeOver(std::string_view text, std::string_view application) {
  const platform::ProfileDocument log = platform::ProfileDocument::Parse(text);
  // The name is compared ignoring case; application_ takes the stored spelling until
  // RecordApplication overrides it.
  if (!platform::EqualsIgnoringCase(ReadBack(log, "Application", "Name"), application)) return;
  application_ = ReadBack(log, "Application", "Name");
  display_ = ReadBack(log, "Application", "Display");
  // An entry the earlier log lacks is left out; the counts are those of a log of this size.
  const std::uint32_t fileCount = log.Int("Counts", "Files", 0), keyCount = log.Int("Counts", "Keys", 0);
  // The loop runs up to the stored count, capped at kMaxTakenOverEntries; a File section without a
  // Path is dropped, so later files move down one index.
  for (std::uint32_t i = 0; i < fileCount && i < kMaxTakenOverEntries; ++i) {
    const std::string path = ReadBack(log, IndexedSection("File", static_cast<std::int32_t>(i)), "Path");
    if (!path.empty()) RecordFile(path);
  }
  for (std::uint32_t i = 0; i < keyCount && i < kMaxTakenOverEntries; ++i) {
    const std::string section = IndexedSection("Key", static_cast<std::int32_t>(i));
    const std::string path = ReadBack(log, section, "Keypath");
    // A key without a Keypath is skipped together with all its values.
    if (path.empty()) continue;
    // This sets currentKey_, so the values replayed next attach to this key. lastRootKeyPath_
    // stays empty, so RecordSubkey still needs a RecordRootKey first.
    RecordKeyPath(path, IsTrue(log.Value(section, "Delete")));
    const std::uint32_t valueCount = log.Int(section, "Values", 0);
    for (std::uint32_t v = 0; v < valueCount && v < kMaxTakenOverEntries; ++v) {
      const std::string valueSection = section + "_" + IndexedSection("Value", static_cast<std::int32_t>(v));
      // A value section with no Name entry is skipped, but an empty Name (the key's default value)
      // is kept.
      if (!log.Value(valueSection, "Name")) continue;
      RecordValue(ReadBack(log, valueSection, "Name"), ReadBack(log, valueSection, "OldValue", "OldQuoted"),
                  ReadBack(log, valueSection, "NewValue", "NewQuoted"), IsTrue(log.Value(valueSection, "Delete")));
    }
  }
}

void UninstallLog::RecordFile(const std::string& path) {
  if (!open_) return;
  // The first spelling of a path is the one kept; a later path differing only in case is dropped.
  const bool known = std::any_of(files_.begin(), files_.end(),
                                 [&](const std::string& file) { return platform::EqualsIgnoringCase(file, path); });
  if (!known) files_.push_back(path);
}

// A key logged before keeps its place and what it was: created by this application, it stays to be
// deleted. The values recorded next belong to it.
void UninstallLog::RecordKeyPath(const std::string& path, bool deleteOnUninstall) {
  // Does not check open_; both public callers do that before calling it.
  const auto earlier = std::find_if(keys_.begin(), keys_.end(),
                                    [&](const Key& key) { return platform::EqualsIgnoringCase(key.path, path); });
  if (earlier == keys_.end()) {
    keys_.push_back(Key{path, deleteOnUninstall, {}});
    currentKey_ = keys_.size() - 1;
    return;
  }
  // Deletion is sticky: an earlier true combined with a later false stays true, so a key created
  // by the first installation is still removed.
  earlier->remove = earlier->remove || deleteOnUninstall;
  currentKey_ = static_cast<std::size_t>(earlier - keys_.begin());
}

void UninstallLog::RecordRootKey(platform::RegistryRoot root, const std::string& subkey, bool deleteOnUninstall) {
  if (!open_) return;
  lastRootKeyPath_ = std::string(ShortRootName(root)) + "\\" + subkey;
  RecordKeyPath(lastRootKeyPath_, deleteOnUninstall);
}

void UninstallLog::RecordSubkey(const std::string& subkey, bool deleteOnUninstall) {
  // The subkey always continues the root path, not a previous subkey: RecordSubkey("A") then
  // RecordSubkey("B") gives root\B.
  if (!open_ || lastRootKeyPath_.empty()) return;
  RecordKeyPath(lastRootKeyPath_ + "\\" + subkey, deleteOnUninstall);
}

// A value logged before keeps its first old text and whether it is to be deleted: those are what
// the desktop had before this application came.
void UninstallLog::RecordValue(const std::string& name, const std::string& oldValue, const std::string& newValue,
                               bool deleteOnUninstall) {
  // A value recorded before any key is dropped.
  if (!open_ || keys_.empty()) return;
  std::vector<Value>& values = keys_[currentKey_].values;
  const auto earlier = std::find_if(values.begin(), values.end(),
                                    [&](const Value& value) { return platform::EqualsIgnoringCase(value.name, name); });
  if (earlier != values.end()) {
    // Only the new text changes. For example, the old text "\"Old.Document\"" from the first
    // record survives a later record whose old text is "nxtfile".
    earlier->newValue = newValue;
    return;
  }
  values.push_back(Value{name, oldValue, newValue, deleteOnUninstall});
}

// Overrides the name and display taken over from an earlier log.
void UninstallLog::RecordApplication(const std::string& name, const std::string& display) {
  if (!open_) return;
  application_ = name;
  display_ = display;
}

std::string UninstallLog::Text() const {
  std::string text;
  // Without a name there is no Application section, so a later Open with any application name will
  // not take this log over.
  if (!application_.empty()) {
    text += "[Application]\r\n";
    AppendEntry(text, "Name", application_);
    AppendEntry(text, "Display", display_);
  }
  // Counts come before the entries, and indices are vector positions, so sections run from 00 with
  // no gaps.
  text += "[Counts]\r\n";
  AppendEntry(text, "Files", std::to_string(files_.size()));
  AppendEntry(text, "Keys", std::to_string(keys_.size()));
  for (std::size_t i = 0; i < files_.size(); ++i) {
    text += "[" + IndexedSection("File", static_cast<std::int32_t>(i)) + "]\r\n";
    AppendEntry(text, "Path", files_[i]);
  }
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    const Key& key = keys_[k];
    const std::string section = IndexedSection("Key", static_cast<std::int32_t>(k));
    text += "[" + section + "]\r\n";
    AppendEntry(text, "Keypath", key.path);
    AppendEntry(text, "Delete", FlagText(key.remove));
    // The Values entry is omitted for zero, which TakeOver reads back as its default of 0.
    if (!key.values.empty()) AppendEntry(text, "Values", std::to_string(key.values.size()));
    for (std::size_t v = 0; v < key.values.size(); ++v) {
      const Value& value = key.values[v];
      text += "[" + section + "_" + IndexedSection("Value", static_cast<std::int32_t>(v)) + "]\r\n";
      AppendEntry(text, "Name", value.name);
      AppendEntry(text, "OldValue", value.oldValue);
      AppendEntry(text, "NewValue", value.newValue);
      AppendEntry(text, "Delete", FlagText(value.remove));
      // Markers are written only when true; a missing marker reads back as false.
      if (IsQuotedText(value.oldValue)) AppendEntry(text, "OldQuoted", "true");
      if (IsQuotedText(value.newValue)) AppendEntry(text, "NewQuoted", "true");
    }
  }
  return text;
}

platform::Status UninstallLog::Save() const {
  // A log that was never opened writes nothing, so the file on disk is left as it was.
  if (!open_) return platform::Status::Success();
  return platform::WriteFileAtomically(file_, Text());
}

platform::Status UninstallLog::SaveInto(platform::AtomicFileBatch& batch) const {
  if (!open_) return platform::Status::Success();
  // Adds the same text as Save to the batch, so the log is replaced together with the batch's
  // other files.
  return batch.Write(file_, Text());
}

}  // namespace installer
