#pragma once
// The field clients module (libnoctaris_field_clients.so): the INDI and gpsd clients, with the
// libraries they need, loaded the first time a program connects a mount or reads a GPS. Its
// entry points take the same arguments as the calls of mount_link.h and gps_fix.h that use them.
#include <atomic>
#include <optional>

#include "field/gps_fix.h"
#include "field/mount_link.h"

namespace field {

class MountClient;

inline constexpr char kFieldClientsModuleFile[] = "libnoctaris_field_clients.so";

// A new INDI client that gives its events to `sink`; the caller owns it.
inline constexpr char kNewMountClientEntry[] = "NoctarisNewMountClient";
using NewMountClientEntry = MountClient*(const MountSink& sink);

// ReadGpsFix through gpsd; the outcome (nothing when cancelled) in *outcome.
inline constexpr char kReadGpsFixEntry[] = "NoctarisReadGpsFix";
using ReadGpsFixEntry = void(const GpsAddress& address, bool wantTime, int timeoutMs, const std::atomic<bool>& cancelled,
                             std::optional<GpsOutcome>* outcome);

}  // namespace field
