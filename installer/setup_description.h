#pragma once
// The setup description "Tarvik.tdf" in the setup folder: its keys read into the
// SetupDescription record, checked in a fixed order, and the generation of the desktop's
// device services detected, which decides the channel of the installation.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "installer/desktop.h"
#include "installer/installer_ui.h"
#include "platform/system/profile_strings.h"

namespace installer {

inline constexpr const char* kSetupDescriptionName = "Tarvik.tdf";
// Registry key (HKEY_LOCAL_MACHINE) whose default value names the Application Manager.
inline constexpr const char* kAppManagerKey = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CEAppMgr.EXE";
// Text values are read into buffers of this many bytes.
inline constexpr std::size_t kProfileBufferBytes = 1000;
inline constexpr std::size_t kMaxPathBytes = 260;

struct FilterRecord {
  std::string filterDll;
  std::string clsid;  // with braces
  std::string hpcDescription;
  std::string deskDescription;
  std::string hpcExt;   // lower-case, without the dot
  std::string deskExt;  // lower-case, without the dot
  bool hpcToDesktop = false;
  std::string hpcIcon;
  std::string deskIcon;
};

// Reads keys of the description file with the desktop's profile-string rules. The file is read
// once, when the reader is made; copies share what was read.
class DescriptionReader {
 public:
  DescriptionReader() = default;  // reads every key as missing
  DescriptionReader(const Desktop& desktop, const std::string& iniPath);
  std::string Text(std::string_view section, std::string_view key, std::string_view defaultValue = {}) const;
  std::int32_t Integer(std::string_view section, std::string_view key) const;
  // True for "true" in any case; false for any other value; `defaultValue` when empty.
  bool Flag(std::string_view section, std::string_view key, bool defaultValue = false) const;
  // One past the highest index n for which a section "<prefix>%02d" of n exists.
  std::int32_t SectionBound(std::string_view prefix) const;

 private:
  std::shared_ptr<const platform::ProfileDocument> document_;  // null when the path has no host file
};

struct SetupDescription {
  std::string iniPath;      // desktop path of the description that was found
  std::string setupFolder;  // desktop path, without a trailing backslash
  std::int32_t servicesVersion = -1;
  std::string ceAppName;
  std::string displayName;
  std::string deviceInstallDir;
  std::string licenseFile;
  std::string distributorLibrary;
  std::string appManagerIni;
  std::string cabList;
  std::string loadScript;
  std::string appManagerPath;
  std::int32_t fileCount = 0;
  std::int32_t filterCount = 0;
  bool supportsBothVersions = false;
  std::int32_t requiredBytes = 0;
  DescriptionReader reader;  // the description as read at loading; later steps read it there
};

enum LoadResult : int {
  kLoadSuccess = 0,
  kLoadNoAppName = 1,
  kLoadMissingEntry = 2,
  kLoadVersionRefused = 3,
  kLoadReported = 4,
};

// What loading needs: the desktop (files and registry) and the user (messages, question 114).
struct DescriptionContext {
  Desktop& desktop;
  InstallerUi& ui;
};

// The text after the last backslash, or after the last colon when there is none.
std::string FileNameOnly(std::string_view value);
// A name that stays inside the setup folder: not empty, not "." or "..", and free of path
// separators, colons, control bytes and the characters * ? " < > |.
bool IsPlainFileName(std::string_view name);
// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" in hexadecimal digits, with braces when `braced`.
bool IsClassIdentifier(std::string_view text, bool braced);
// An extension fit to be a registry key name: printable, no blank, dot, separator or wildcard.
bool IsPlainExtension(std::string_view extension);

// Size in bytes of the named file in the setup folder; 0 when it cannot be opened, when it is
// not a file, or when the name is not a plain file name.
// The largest licence the licence dialog shows; a larger one makes the distribution unusable.
inline constexpr std::int32_t kMaxLicenceBytes = 1024 * 1024;

std::int32_t SourceSize(const Desktop& desktop, const SetupDescription& description, std::string_view name);


// The items of the Cabfiles list: each ends before a comma; blanks before an item are dropped,
// blanks after it kept.
std::vector<std::string> SplitCabList(std::string_view list);

// "File%02d", "Filter%02d" ... of an index.
std::string IndexedSection(std::string_view prefix, std::int32_t index);

std::int32_t DetectServicesVersion(DescriptionContext& context, SetupDescription& description);
bool CheckVersionSupport(DescriptionContext& context, SetupDescription& description);
LoadResult LoadSetupDescription(DescriptionContext& context, SetupDescription& description, const std::string& path);
// The start-up search in the setup folder; true when a description was found and loaded.
bool FindAndLoadSetupDescription(DescriptionContext& context, SetupDescription& description);
FilterRecord ReadFilter(const DescriptionReader& reader, std::int32_t index);

}  // namespace installer
