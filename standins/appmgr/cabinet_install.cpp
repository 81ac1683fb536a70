/*
 * Installs one cabinet onto a device. The cabinet is unpacked in memory and its manifest member,
 * found by a case-insensitive name match, is parsed into an install script. The script's steps go
 * to the device installation together with a lookup that serves each named source file from the
 * cabinet's other members. Every failure becomes one line starting "Not installed: ", and success
 * becomes one line naming the application, the number of files written and the install folder.
 */
#include "standins/appmgr/cabinet_install.h"

#include <algorithm>
#include <memory>

#include "platform/system/ascii_case.h"
#include "standins/appmgr/cabinet.h"
#include "standins/services/install_onto_device.h"

namespace standins {
namespace {

// Names match ignoring letter case, so a manifest line naming starcatalog.dat finds a member
// called STARCATALOG.DAT; when two members share a name, the first in cabinet order wins.
const CabinetMember* FindMember(const std::vector<CabinetMember>& members, std::string_view name) {
  const auto it = std::find_if(members.begin(), members.end(),
                               [&](const CabinetMember& m) { return platform::EqualsIgnoringCase(m.name, name); });
  return it == members.end() ? nullptr : &*it;
}

CabinetOutcome NotInstalled(const std::string& why) { return CabinetOutcome{false, {"Not installed: " + why}}; }

}  // namespace

CabinetOutcome InstallCabinet(const platform::MachineRoot& device, std::string_view cabinetBytes) {
  platform::Result<std::vector<CabinetMember>> read = ReadCabinet(cabinetBytes, kMaxUnpackedCabinetBytes);
  if (!read) return NotInstalled(read.status.message);
  // Shared with the source lookup below, which the installation calls while it runs.
  const auto members = std::make_shared<const std::vector<CabinetMember>>(std::move(*read));
  const CabinetMember* manifest = FindMember(*members, kManifestMemberName);
  if (manifest == nullptr) return NotInstalled("the cabinet holds no " + std::string(kManifestMemberName));
  platform::Result<InstallScript> script = ParseCabinetManifest(manifest->bytes);
  if (!script) return NotInstalled(std::string(kManifestMemberName) + ", " + script.status.message);

  // The lookup holds its own copy of the shared pointer, so the members outlive this function's
  // local as long as the lookup lives; a name the cabinet lacks comes back as NotFound, and its
  // message ends up as the report's problem.
  InstallRequest request{*script->application, *script->installDir, std::move(script->steps),
                         [members](const std::string& name) -> platform::Result<SourceFile> {
                           const CabinetMember* member = FindMember(*members, name);
                           if (member == nullptr)
                             return platform::Status::Failure(platform::StatusCode::NotFound,
                                                              "the cabinet holds no " + name);
                           return SourceFile{member->bytes, member->executable};
                         }};
  const InstallReport report = InstallOntoDevice(device, request);
  // Only a report with no failure counts as installed; the report's problem text becomes the
  // single reason line.
  if (report.failure != InstallFailure::None) return NotInstalled(report.problem);
  return CabinetOutcome{true,
                        {request.application + ": " + std::to_string(report.filesWritten) + " files installed in " +
                         request.installDir}};
}

}  // namespace standins
