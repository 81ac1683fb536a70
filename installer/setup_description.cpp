/*
 * Finds, reads and validates the setup description, an ini file in the setup folder.
 * FindAndLoadSetupDescription loads the first matching file, then LoadSetupDescription reads
 * Settings and Wizard entries in a fixed order. It rejects any name that could leave the setup
 * folder and checks which desktop services generation is present and supported. After that it
 * checks the distributed files, and finally the sources of the chosen generation. kLoadReported
 * means a message was already shown, while kLoadNoAppName and kLoadMissingEntry are turned into
 * the corrupt-description message by the caller. DescriptionReader shares one parsed document, and
 * every read on a missing document yields the default.
 */
#include "installer/setup_description.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

#include "installer/resource_ids.h"
#include "installer/string_table.h"
#include "platform/system/ascii_case.h"
#include "platform/system/file_system.h"
#include "platform/system/profile_strings.h"
#include "platform/ui/message_box.h"

namespace installer {
namespace {

constexpr std::string_view kSettings = "Settings";
constexpr std::string_view kWizard = "Wizard";
// A Wizard FileVersion above this number is refused with the format-too-new message.
constexpr std::int32_t kNewestFileVersion = 4;
constexpr std::string_view kCharactersNotInFileNames = "\\/:*?\"<>|";
constexpr std::string_view kCharactersNotInExtensions = "\\/:*?\"<>|.";
// Lower-case file names containing one of these markers are left out of the required-bytes total.
constexpr std::string_view kProcessorMarkers[] = {".exe.", ".dll."};

// This covers bytes 0 to 31 and DEL. Bytes at 0x80 and above are not treated as control bytes.
bool IsControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// The name is expected to be case-folded already, since the markers are lower case.
bool IsProcessorSpecific(const std::string& lowerName) {
  return std::any_of(std::begin(kProcessorMarkers), std::end(kProcessorMarkers),
                     [&](std::string_view marker) { return lowerName.find(marker) != std::string::npos; });
}

// Shows the corrupt-description message for a name that would leave the setup folder.
LoadResult RefuseCorruptDescription(DescriptionContext& context) {
  // Returning kLoadReported tells the caller that the message has been shown and that no further
  // message is needed.
  ShowMessage(context.ui, msg::kSetupFileCorrupt);
  return kLoadReported;
}

}  // namespace

// Items are separated by commas, and leading blanks are dropped while trailing blanks stay. For
// example, "a.cab, b.cab" gives "a.cab" and "b.cab", "a.cab," gives only "a.cab", and "a,,b" keeps
// an empty middle item. An empty list gives one empty item, which fails later as a missing file.
std::vector<std::string> SplitCabList(std::string_view list) {
  std::vector<std::string> items;
  std::string_view rest = list;
  const auto dropLeadingBlanks = [](std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  };
  dropLeadingBlanks(rest);
  while (true) {
    const std::size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    dropLeadingBlanks(item);
    dropLeadingBlanks(rest);
    items.emplace_back(item);
    if (rest.empty()) return items;
  }
}

namespace {

enum class CheckOutcome { Passed, Failed, Corrupt };

CheckOutcome CheckFilterLibraries(DescriptionContext& context, const SetupDescription& description,
                                  const DescriptionReader& reader) {
  // Filter sections are numbered from 00, and present is one past the highest Filter section
  // found.
  const std::int32_t present = reader.SectionBound("Filter");
  for (std::int32_t index = 0; index < description.filterCount; ++index) {
    // Sections past the last one present read as empty: their library is missing.
    if (index >= present) return CheckOutcome::Failed;
    const FilterRecord filter = ReadFilter(reader, index);
    // An empty FilterDll passes this test but then has size 0, so it counts as missing rather than
    // corrupt.
    if (!filter.filterDll.empty() && !IsPlainFileName(filter.filterDll)) return CheckOutcome::Corrupt;
    if (SourceSize(context.desktop, description, filter.filterDll) == 0) return CheckOutcome::Failed;
    // The CLSID has already been wrapped in braces by ReadFilter, which is why the braced form is
    // checked.
    if (!IsClassIdentifier(filter.clsid, true) || !IsPlainExtension(filter.hpcExt) || !IsPlainExtension(filter.deskExt))
      return CheckOutcome::Corrupt;
  }
  return CheckOutcome::Passed;
}

// Step 11: the licence (no larger than the licence dialog shows), the distributor library and
// the filter libraries exist.
LoadResult CheckDistribution(DescriptionContext& context, const SetupDescription& description,
                             const DescriptionReader& reader) {
  bool failed = false;
  const auto licenceBytes = [&] { return SourceSize(context.desktop, description, description.licenseFile); };
  // The checks form one else-if chain, so only the first failing one is reported. A licence that
  // is empty on disk, or larger than kMaxLicenceBytes, shows only the files-missing message.
  if (!description.licenseFile.empty() && (licenceBytes() == 0 || licenceBytes() > kMaxLicenceBytes)) {
    failed = true;
  } else if (!description.distributorLibrary.empty() &&
             SourceSize(context.desktop, description, description.distributorLibrary) == 0) {
    ShowMessage(context.ui, msg::kDistributorDllMissing);
    failed = true;
  } else {
    const CheckOutcome filters = CheckFilterLibraries(context, description, reader);
    if (filters == CheckOutcome::Corrupt) return RefuseCorruptDescription(context);
    if (filters == CheckOutcome::Failed) {
      ShowMessage(context.ui, msg::kDistributorDllMissing);
      failed = true;
    }
  }
  if (!failed) return kLoadSuccess;
  ShowMessage(context.ui, msg::kFilesMissing);
  return kLoadReported;
}

// Step 12 for the device loader library: the load script and every generic file.
LoadResult CheckLoaderSources(DescriptionContext& context, SetupDescription& description,
                              const DescriptionReader& reader) {
  // requiredBytes is reset first, so a failed check never leaves an old total behind.
  description.requiredBytes = 0;
  description.loadScript = description.ceAppName + ".ld";
  if (SourceSize(context.desktop, description, description.loadScript) == 0) {
    ShowMessage(context.ui, msg::kNoLoadScript);
    return kLoadReported;
  }
  const std::int32_t present = reader.SectionBound("File");
  std::int64_t required = 0;
  bool failed = false;
  // The loop stops at the first missing file because of the !failed condition. requiredBytes still
  // keeps the partial sum counted up to that point.
  for (std::int32_t index = 0; index < description.fileCount && !failed; ++index) {
    // A missing section has no Shortcut and no CEPlatforms: skipped when both channels are
    // supported, else its empty Filepath names no file.
    if (index >= present) {
      // Once one section is missing, all later ones are missing too, so the loop ends here either
      // way.
      failed = !description.supportsBothVersions;
      break;
    }
    const std::string section = IndexedSection("File", index);
    if (reader.Flag(section, "Shortcut")) continue;
    if (description.supportsBothVersions && reader.Text(section, "CEPlatforms").find('1') == std::string::npos) continue;
    // Only the last path component is used, folded to lower case, so a Filepath of "dir\App.Exe"
    // looks up "app.exe" in the setup folder.
    const std::string name = platform::FoldAsciiCase(FileNameOnly(reader.Text(section, "Filepath")));
    if (!name.empty() && !IsPlainFileName(name)) return RefuseCorruptDescription(context);
    const std::int32_t size = SourceSize(context.desktop, description, name);
    // The sum saturates at INT32_MAX. Files of 100 and 200 bytes plus "app.exe.arm" of 50 bytes
    // give a total of 300.
    if (!IsProcessorSpecific(name)) required = std::min<std::int64_t>(required + size, INT32_MAX);
    failed = size == 0;
  }
  description.requiredBytes = static_cast<std::int32_t>(required);
  if (!failed) return kLoadSuccess;
  ShowMessage(context.ui, msg::kFilesMissing);
  return kLoadReported;
}

// Step 12 for the Application Manager: its .ini and every cabinet of the list.
LoadResult CheckAppManagerSources(DescriptionContext& context, SetupDescription& description,
                                  const DescriptionReader& reader) {
  description.cabList = reader.Text(kWizard, "Cabfiles");
  description.appManagerIni = description.ceAppName + ".ini";
  // An empty Cabfiles entry counts as a corrupt description, not as missing files.
  if (description.cabList.empty()) {
    ShowMessage(context.ui, msg::kSetupFileCorrupt);
    return kLoadReported;
  }
  bool failed = SourceSize(context.desktop, description, description.appManagerIni) == 0;
  if (!failed) {
    for (const std::string& item : SplitCabList(description.cabList)) {
      if (!item.empty() && !IsPlainFileName(item)) return RefuseCorruptDescription(context);
      if (SourceSize(context.desktop, description, item) == 0) {
        failed = true;
        break;
      }
    }
  }
  if (!failed) return kLoadSuccess;
  ShowMessage(context.ui, msg::kFilesMissing);
  return kLoadReported;
}

}  // namespace

std::string FileNameOnly(std::string_view value) {
  // The cut is made after the last backslash, or, when there is none, after the last colon.
  // "C:\d\a.txt" and "C:a.txt" both give "a.txt", while "d/a.txt" stays whole and fails
  // IsPlainFileName later.
  std::size_t cut = value.rfind('\\');
  if (cut == std::string_view::npos) cut = value.rfind(':');
  return std::string(cut == std::string_view::npos ? value : value.substr(cut + 1));
}

bool IsPlainFileName(std::string_view name) {
  // Rejecting "." and ".." and every separator character keeps the name inside one folder.
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return IsControlByte(c) || kCharactersNotInFileNames.find(c) != std::string_view::npos;
  });
}

// The text must match the 8-4-4-4-12 hex shape. An empty CLSID that ReadFilter has wrapped as "{}"
// fails the length test.
bool IsClassIdentifier(std::string_view text, bool braced) {
  if (braced) {
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
    text = text.substr(1, text.size() - 2);
  }
  constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hex = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kShape[i] == '-' ? text[i] != '-' : !hex) return false;
  }
  return true;
}

// The dot is forbidden as well, so an extension is accepted without a leading dot, as in "txt",
// and ".txt" is refused.
bool IsPlainExtension(std::string_view extension) {
  if (extension.empty()) return false;
  return std::none_of(extension.begin(), extension.end(), [](char c) {
    return IsControlByte(c) || c == ' ' || kCharactersNotInExtensions.find(c) != std::string_view::npos;
  });
}

// Zero stands for a bad name, an unmappable path, something that is not a regular file, and an
// empty file alike, so an empty file always counts as missing. Sizes are clamped to INT32_MAX.
std::int32_t SourceSize(const Desktop& desktop, const SetupDescription& description, std::string_view name) {
  if (!IsPlainFileName(name)) return 0;
  platform::Result<std::filesystem::path> host =
      platform::MapToHost(desktop.root, JoinMachinePath(description.setupFolder, std::string(name)));
  if (!host) return 0;
  std::error_code error;
  if (!std::filesystem::is_regular_file(*host, error)) return 0;
  const std::uintmax_t size = std::filesystem::file_size(*host, error);
  if (error) return 0;
  return static_cast<std::int32_t>(std::min<std::uintmax_t>(size, INT32_MAX));
}

std::string IndexedSection(std::string_view prefix, std::int32_t index) {
  char number[16];
  // Indexes are padded to at least two digits: 3 gives "03", 12 gives "12" and 123 gives "123".
  std::snprintf(number, sizeof number, "%02d", index);
  return std::string(prefix) + number;
}

DescriptionReader::DescriptionReader(const Desktop& desktop, const std::string& iniPath) {
  platform::Result<std::filesystem::path> host = platform::MapToHost(desktop.root, iniPath);
  // When the path cannot be mapped, document_ stays null and every read returns its default.
  if (host) document_ = std::make_shared<const platform::ProfileDocument>(platform::ProfileDocument::Load(*host));
}

std::string DescriptionReader::Text(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  // Without a document the default is cut to kProfileBufferBytes minus one characters, so both
  // paths return at most that many.
  if (!document_) return std::string(defaultValue.substr(0, kProfileBufferBytes - 1));
  return document_->String(section, key, defaultValue, kProfileBufferBytes);
}

// A missing document or a missing key both read as 0, which callers treat as a missing entry.
std::int32_t DescriptionReader::Integer(std::string_view section, std::string_view key) const {
  if (!document_) return 0;
  return static_cast<std::int32_t>(document_->Int(section, key, 0));
}

bool DescriptionReader::Flag(std::string_view section, std::string_view key, bool defaultValue) const {
  const std::string value = Text(section, key);
  if (value.empty()) return defaultValue;
  // Only "true", in any case, counts as set. Values such as "1" or "yes" read as false, not as the
  // default.
  return platform::EqualsIgnoringCase(value, "true");
}

std::int32_t DescriptionReader::SectionBound(std::string_view prefix) const {
  std::int32_t bound = 0;
  if (!document_) return bound;
  for (const std::string& name : document_->SectionNames()) {
    // A section named just the prefix, or with a different prefix, is skipped.
    if (name.size() <= prefix.size() || !platform::EqualsIgnoringCase(name.substr(0, prefix.size()), prefix)) continue;
    const std::string digits = name.substr(prefix.size());
    // More than nine digits are skipped so that stoi stays inside the int range.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const std::int32_t index = std::stoi(digits);
    // Only the spelling "%02d" of the index is ever looked up.
    if (platform::EqualsIgnoringCase(IndexedSection(prefix, index), name)) bound = std::max(bound, index + 1);
  }
  return bound;
}

FilterRecord ReadFilter(const DescriptionReader& reader, std::int32_t index) {
  const std::string section = IndexedSection("Filter", index);
  FilterRecord filter;
  filter.filterDll = FileNameOnly(reader.Text(section, "FilterDll"));
  filter.clsid = "{" + reader.Text(section, "CLSID") + "}";
  filter.hpcDescription = reader.Text(section, "HpcDescription");
  filter.deskDescription = reader.Text(section, "DeskDescription");
  filter.hpcExt = platform::FoldAsciiCase(reader.Text(section, "HpcExt"));
  filter.deskExt = platform::FoldAsciiCase(reader.Text(section, "DeskExt"));
  filter.hpcToDesktop = reader.Flag(section, "HpcToDesktop");
  filter.hpcIcon = reader.Text(section, "HpcIcon");
  filter.deskIcon = reader.Text(section, "DeskIcon");
  return filter;
}

std::int32_t DetectServicesVersion(DescriptionContext& context, SetupDescription& description) {
  // A version already set to 1 or 2 is returned unchanged, so a downgrade made by
  // CheckVersionSupport persists across later calls.
  if (description.servicesVersion == 1 || description.servicesVersion == 2) return description.servicesVersion;
  description.servicesVersion = 1;
  const platform::Registry& registry = context.desktop.registry;
  if (registry.KeyExists(platform::RegistryRoot::LocalMachine, kAppManagerKey)) {
    platform::Result<platform::RegistryData> value =
        registry.QueryValue(platform::RegistryRoot::LocalMachine, kAppManagerKey, "");
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    // Only a string value is used, cut at its first NUL and at kMaxPathBytes minus one. A value of
    // another type still gives version 2, but with an empty path.
    description.appManagerPath = text ? text->substr(0, std::min(text->find('\0'), kMaxPathBytes - 1)) : std::string();
    description.servicesVersion = 2;
  }
  return description.servicesVersion;
}

bool CheckVersionSupport(DescriptionContext& context, SetupDescription& description) {
  const DescriptionReader& reader = description.reader;
  const bool supportsLoader = reader.Flag(kSettings, "SupportCE10");
  const bool supportsAppManager = reader.Flag(kSettings, "SupportCE20");
  if (DetectServicesVersion(context, description) == 1) {
    if (supportsLoader) return true;
    context.ui.MessageBox(FormatString(msg::kUnsupportedVersion, {std::int64_t{1}}), "",
                          ui::kMbOk | ui::kMbIconExclamation);
    return false;
  }
  if (supportsAppManager) return true;
  // If the user agrees, the installation falls back to the loader channel by forcing version 1,
  // which later selects CheckLoaderSources.
  if (!AskYesNo(context.ui, FormatString(msg::kUnsupportedVersionQuestion, {std::int64_t{2}}), "",
                ui::kMbIconExclamation, true))
    return false;
  description.servicesVersion = 1;
  return true;
}

LoadResult LoadSetupDescription(DescriptionContext& context, SetupDescription& description, const std::string& path) {
  description.iniPath = path;
  // Every later read goes through this reader, so a file that cannot be mapped behaves like one
  // with no entries and fails at the first required entry, CEAppName.
  description.reader = DescriptionReader(context.desktop, path);
  const DescriptionReader& reader = description.reader;
  description.ceAppName = reader.Text(kSettings, "CEAppName");
  if (description.ceAppName.empty()) return kLoadNoAppName;
  // The name becomes file names in the setup folder and a registry key name.
  if (!IsPlainFileName(description.ceAppName)) return RefuseCorruptDescription(context);
  if (!CheckVersionSupport(context, description)) return kLoadVersionRefused;
  const std::int32_t fileVersion = reader.Integer(kWizard, "FileVersion");
  // A FileVersion that is absent and one that is written as 0 are treated alike.
  if (fileVersion == 0) return kLoadMissingEntry;
  if (fileVersion > kNewestFileVersion) {
    ShowMessage(context.ui, msg::kFormatTooNew);
    return kLoadReported;
  }
  description.deviceInstallDir = reader.Text(kSettings, "InstallDir");
  if (description.deviceInstallDir.empty()) return kLoadMissingEntry;
  // A quote would end the folder's quoted word on the loader's command line.
  if (description.deviceInstallDir.find('"') != std::string::npos) return RefuseCorruptDescription(context);
  description.fileCount = reader.Integer(kWizard, "FileCount");
  if (description.fileCount == 0) return kLoadMissingEntry;
  description.supportsBothVersions = reader.Flag(kSettings, "SupportCE10") && reader.Flag(kSettings, "SupportCE20");
  // DisplayName falls back to CEAppName when it is absent.
  description.displayName = reader.Text(kSettings, "DisplayName", description.ceAppName);
  description.licenseFile = FileNameOnly(reader.Text(kSettings, "LicenseAgreement"));
  description.distributorLibrary = FileNameOnly(reader.Text(kSettings, "TarvikDLL"));
  for (const std::string* name : {&description.licenseFile, &description.distributorLibrary}) {
    if (!name->empty() && !IsPlainFileName(*name)) return RefuseCorruptDescription(context);
  }
  description.filterCount = reader.Integer(kWizard, "FileFilterCount");
  if (const LoadResult distribution = CheckDistribution(context, description, reader); distribution != kLoadSuccess)
    return distribution;
  // servicesVersion here is the value that CheckVersionSupport left, which may be a downgrade from
  // 2 to 1.
  return description.servicesVersion == 1 ? CheckLoaderSources(context, description, reader)
                                          : CheckAppManagerSources(context, description, reader);
}

bool FindAndLoadSetupDescription(DescriptionContext& context, SetupDescription& description) {
  platform::Result<std::vector<platform::FolderEntry>> found =
      platform::ListFolder(context.desktop.root, description.setupFolder, kSetupDescriptionName);
  std::vector<std::string> matches;
  if (found) {
    for (const platform::FolderEntry& entry : *found)
      if (!entry.isFolder) matches.push_back(entry.name);
  }
  if (matches.empty()) {
    ShowMessage(context.ui, msg::kSetupFileCorrupt);
    return false;
  }
  switch (LoadSetupDescription(context, description, JoinMachinePath(description.setupFolder, matches.front()))) {
    case kLoadSuccess: return true;
    case kLoadNoAppName:
    case kLoadMissingEntry: ShowMessage(context.ui, msg::kSetupFileCorrupt); return false;
    // Every other result has already shown its message, or was refused after the user saw a
    // question.
    default: return false;
  }
}

}  // namespace installer
