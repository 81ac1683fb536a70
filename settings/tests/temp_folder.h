/*
 * Creates a uniquely named folder under the system temporary folder for a test and removes it,
 * with everything in it, when the object goes out of scope. Two helpers write and read a whole
 * file as raw bytes.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

// A fresh folder below the system's temporary folder, removed with its content.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "noctaris-shell-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX in place, which is why the string's own buffer is
        // passed. On failure path_ stays empty.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that two objects never remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads up to end of file. A file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
