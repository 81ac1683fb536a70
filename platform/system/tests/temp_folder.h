/*
 * Gives one test its own folder under the system temporary directory, removed with all its
 * contents when the TempFolder goes out of scope, with helpers that write and read whole host
 * files as raw bytes.
 */
#pragma once
// A fresh host folder for one test, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace platform::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "noctaris-system-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so the pattern has to be a writable string.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteHostFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  // Parent folders are made first, and the temporary stream is flushed and closed at the end of
  // the statement.
  std::ofstream(file, std::ios::binary) << content;
}

inline std::string ReadHostText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace platform::testing
