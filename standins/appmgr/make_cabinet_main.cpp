// make_cabinet: writes a cabinet file for a distribution (a build step).
//   make_cabinet OUTPUT.cab NAME=HOSTFILE...
// Each member NAME holds the bytes of HOSTFILE; a host file that may be run is marked executable.
#include <filesystem>
#include <iostream>

#include "platform/system/atomic_file.h"
#include "standins/appmgr/cabinet.h"

namespace {
namespace fs = std::filesystem;
constexpr std::uintmax_t kMaxMemberBytes = 256 * 1024 * 1024;
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_cabinet OUTPUT.cab NAME=HOSTFILE...\n";
    return 2;
  }
  std::vector<standins::CabinetMember> members;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::size_t equals = argument.find('=');
    if (equals == 0 || equals == std::string::npos) {
      std::cerr << "make_cabinet: \"" << argument << "\" is not NAME=HOSTFILE\n";
      return 2;
    }
    const fs::path file = argument.substr(equals + 1);
    platform::Result<std::string> bytes = platform::ReadHostFile(file, kMaxMemberBytes);
    if (!bytes) {
      std::cerr << "make_cabinet: " << bytes.status.message << "\n";
      return 1;
    }
    std::error_code error;
    const bool executable = (fs::status(file, error).permissions() & fs::perms::owner_exec) != fs::perms::none;
    members.push_back({argument.substr(0, equals), std::move(*bytes), executable});
  }
  platform::Result<std::string> cabinet = standins::WriteCabinet(members);
  const platform::Status written = cabinet ? platform::WriteFileAtomically(argv[1], *cabinet) : cabinet.status;
  if (!written) {
    std::cerr << "make_cabinet: " << written.message << "\n";
    return 1;
  }
  return 0;
}
