#pragma once
// The filter stage: the filter libraries copied to the desktop, registered under
// HKEY_LOCAL_MACHINE (and, through the Application Manager, under each partnership), the
// uninstaller copied beside them with its Uninstall entry, and all of it in the uninstall log.

#include <stdexcept>
#include <string>

#include "installer/install_run.h"
#include "installer/uninstall_log.h"
#include "platform/system/registry_tree.h"

namespace installer {

// A registry key or value of a filter could not be written; turned into 151 by the pass.
class CFilterException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A key the stage has created or opened: its root and its path below the root.
struct OpenKey {
  platform::RegistryRoot root;
  std::string path;  // "" for the root itself
};

// Registry writes that record themselves in the log; failures throw CFilterException. The
// writes of one LoggedRegistry reach the registry file in one save, at Commit (or when it ends);
// Commit saves the log in the same step, after the registry file.
class LoggedRegistry {
 public:
  LoggedRegistry(platform::Registry& registry, UninstallLog& log) : registry_(registry), log_(log), batch_(registry) {}
  // Creates or opens `subkey` below `parent`; logged with Delete when new or `forced`.
  OpenKey CreateKey(const OpenKey& parent, const std::string& subkey, bool forced = false);
  // Sets a string value ("" names the default value), logging the previous text.
  void SetValue(const OpenKey& key, const std::string& name, const std::string& text);
  // Saves the writes made so far, then the log that records them, waiting for the disk once.
  void Commit();

 private:
  platform::Registry& registry_;
  UninstallLog& log_;
  platform::RegistryBatch batch_;
};

struct FilterStage {
  InstallRun& run;
  std::string destination;
  UninstallLog log;
};

ResultCode RegisterFilters(InstallRun& run);
ResultCode PrepareUninstaller(FilterStage& stage);
ResultCode RegisterFilterPass(FilterStage& stage, platform::RegistryRoot root, const std::string& filtersRoot,
                              bool copyLibraries);
ResultCode RegisterPartnerPasses(FilterStage& stage);

}  // namespace installer
