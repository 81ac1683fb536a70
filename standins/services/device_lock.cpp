#include "standins/services/device_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace standins {

DeviceLock::DeviceLock(const platform::MachineRoot& device) {
  // The lock lives on the root folder itself, so it adds no file to the device.
  descriptor_ = ::open(device.hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  held_ = descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

DeviceLock::~DeviceLock() {
  if (descriptor_ >= 0) ::close(descriptor_);  // closing releases the lock
}

}  // namespace standins
