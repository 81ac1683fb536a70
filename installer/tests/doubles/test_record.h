#pragma once
// The test doubles append one line per call to the file named by TARVIK_TEST_RECORD, so a test
// reads back what was called, with which arguments, in which order; and take their answers
// from environment variables.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_doubles {

inline void Record(const std::string& line) {
  const char* file = std::getenv("TARVIK_TEST_RECORD");
  if (file == nullptr) return;
  if (std::FILE* out = std::fopen(file, "a")) {
    std::fprintf(out, "%s\n", line.c_str());
    std::fclose(out);
  }
}

inline std::string Setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

inline std::int32_t IntSetting(const char* name, std::int32_t fallback) {
  const char* value = std::getenv(name);
  return value ? static_cast<std::int32_t>(std::strtol(value, nullptr, 10)) : fallback;
}

}  // namespace test_doubles
