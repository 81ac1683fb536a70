#pragma once
// Cabinet files (Microsoft cabinets, made and read with libgcab), held in memory: the Application
// Manager reads the application's files out of them, and the build makes the distribution's.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/status.h"

namespace standins {

struct CabinetMember {
  std::string name;
  std::string bytes;
  bool executable = false;  // kept in the member's attributes
};

// A cabinet of one compressed (MSZIP) folder holding the members in order. Every member carries
// the same fixed date, so the same members always give the same bytes.
platform::Result<std::string> WriteCabinet(const std::vector<CabinetMember>& members);

// The members of a cabinet; Malformed for bytes that are not a readable cabinet, TooLarge when its
// members would unpack to more than `maxUnpackedBytes`.
platform::Result<std::vector<CabinetMember>> ReadCabinet(std::string_view bytes, std::uint64_t maxUnpackedBytes);

}  // namespace standins
