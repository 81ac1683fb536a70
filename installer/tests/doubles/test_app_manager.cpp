// An Application Manager for the installer's tests: records its arguments, the machines' root
// folders it was given and whether it was asked to run headless, and ends.
#include <string>

#include "installer/tests/doubles/test_record.h"

int main(int argc, char** argv) {
  std::string line = "AppManager";
  for (int i = 1; i < argc; ++i) line += std::string(" [") + argv[i] + "]";
  line += " desktop=" + test_doubles::Setting("NOCTARIS_DESKTOP_ROOT", "") +
          " device=" + test_doubles::Setting("NOCTARIS_DEVICE_ROOT", "") +
          " headless=" + test_doubles::Setting("NOCTARIS_HEADLESS", "");
  test_doubles::Record(line);
  return 0;
}
