// A device loader library for the installer's tests: records each call and answers what the
// test asks for through TEST_LOADER_* variables.
//   TEST_LOADER_INIT       Load_Init's status (0)
//   TEST_LOADER_CPU        the processor type ("SH3"); "-" makes Load_PegCpuType fail
//   TEST_LOADER_INSTALLED  Load_AlreadyInstalled's answer (0)
//   TEST_LOADER_FREE       free bytes, "a,b,c": one value per call since Load_Init, the last one
//                          repeated
//   TEST_LOADER_STATUS     Load's status (0)
#include <cstring>
#include <string>

#include "installer/tests/doubles/test_record.h"

namespace {
int freeSpaceCalls = 0;
}

extern "C" {

std::int32_t Load_Init() {
  freeSpaceCalls = 0;  // the library may stay loaded from one run to the next
  test_doubles::Record("Load_Init device=" + test_doubles::Setting("NOCTARIS_DEVICE_ROOT", ""));
  return test_doubles::IntSetting("TEST_LOADER_INIT", 0);
}

std::int32_t Load_PegCpuType(char* buffer) {
  test_doubles::Record("Load_PegCpuType");
  const std::string cpu = test_doubles::Setting("TEST_LOADER_CPU", "SH3");
  if (cpu == "-") return 0;
  std::strncpy(buffer, cpu.c_str(), 259);
  buffer[259] = '\0';
  return 1;
}

std::int32_t Load_AlreadyInstalled(const char* name) {
  test_doubles::Record(std::string("Load_AlreadyInstalled ") + name);
  return test_doubles::IntSetting("TEST_LOADER_INSTALLED", 0);
}

std::int32_t Load_PegFreeSpace() {
  const std::string values = test_doubles::Setting("TEST_LOADER_FREE", "100000000");
  std::size_t start = 0;
  for (int i = 0; i < freeSpaceCalls; ++i) {
    const std::size_t comma = values.find(',', start);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  ++freeSpaceCalls;
  const std::int32_t value = static_cast<std::int32_t>(std::stol(values.substr(start, values.find(',', start) - start)));
  test_doubles::Record("Load_PegFreeSpace " + std::to_string(value));
  return value;
}

std::int32_t Load(std::uint32_t window, const char* commandLine) {
  test_doubles::Record(std::string("Load window=") + (window != 0 ? "yes" : "no") + " " + commandLine);
  return test_doubles::IntSetting("TEST_LOADER_STATUS", 0);
}

void Load_Exit() { test_doubles::Record("Load_Exit"); }

std::int32_t Load_RegisterFileInfo() {
  test_doubles::Record("Load_RegisterFileInfo");
  return 0;
}
}
