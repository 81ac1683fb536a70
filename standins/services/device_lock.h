#pragma once
// One installation at a time per device. The device's registry file holds whatever the last
// writer saved, so two installations writing it at once would lose one's entries; each takes
// this lock on the device root first. It is released when the holder ends, even by a crash.

#include "platform/system/device_paths.h"

namespace standins {

class DeviceLock {
 public:
  // Takes the lock without waiting; Held() tells whether it was free.
  explicit DeviceLock(const platform::MachineRoot& device);
  ~DeviceLock();
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

  bool Held() const { return held_; }

 private:
  int descriptor_ = -1;
  bool held_ = false;
};

}  // namespace standins
