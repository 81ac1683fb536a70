// Draws every bitmap of the handheld program and of the extension library and writes them as
// BMP files, the committed assets that the build embeds.
//
//   bitmap_generator --land-mask FILE --font FILE --handheld-dir DIR --extlib-dir DIR --installer-dir DIR

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/bitmaps/assets.h"

namespace bitmaps {
namespace {

struct Options {
  std::string landMask;
  std::string font;
  std::filesystem::path handheldDir;
  std::filesystem::path extlibDir;
  std::filesystem::path installerDir;
};

Options ParseOptions(int argc, char** argv) {
  std::map<std::string, std::string> values;
  // Arguments are taken in name-value pairs from argv[1]; a repeated name keeps its last value.
  // With an odd number of arguments (even argc) the last name has no value, which the next line
  // rejects: 10 arguments give argc 11 and pass.
  for (int i = 1; i + 1 < argc; i += 2) values[argv[i]] = argv[i + 1];
  if (argc % 2 == 0) throw std::invalid_argument("every option needs a value");
  Options options;
  // Each known name maps to the field it sets; any name outside this table fails the whole run.
  const std::map<std::string, std::function<void(const std::string&)>> setters = {
      {"--land-mask", [&](const std::string& v) { options.landMask = v; }},
      {"--font", [&](const std::string& v) { options.font = v; }},
      {"--handheld-dir", [&](const std::string& v) { options.handheldDir = v; }},
      {"--extlib-dir", [&](const std::string& v) { options.extlibDir = v; }},
      {"--installer-dir", [&](const std::string& v) { options.installerDir = v; }},
  };
  for (const auto& [name, value] : values) {
    const auto setter = setters.find(name);
    if (setter == setters.end()) throw std::invalid_argument("unknown option " + name);
    setter->second(value);
  }
  // An empty value counts as missing, so each option must be given with a non-empty value.
  if (options.landMask.empty() || options.font.empty() || options.handheldDir.empty() || options.extlibDir.empty() ||
      options.installerDir.empty())
    throw std::invalid_argument("--land-mask, --font, --handheld-dir, --extlib-dir and --installer-dir are all required");
  return options;
}

// Creates any missing folders, replaces an existing file, and only reports the file when the
// stream is still good after the write.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
  std::printf("%s (%zu bytes)\n", path.string().c_str(), bytes.size());
}

void Generate(const Options& options) {
  const LandMask land = ReadLandMask(options.landMask);
  for (const Asset& asset : DrawAssets(land, options.font)) {
    // Each asset's folder tag picks one of the three output directories; anything neither handheld
    // nor extension library goes to the installer directory.
    const auto& dir = asset.folder == AssetFolder::Handheld ? options.handheldDir
                      : asset.folder == AssetFolder::Extlib ? options.extlibDir
                                                            : options.installerDir;
    WriteFile(dir / asset.fileName, asset.bmp);
  }
}

}  // namespace
}  // namespace bitmaps

int main(int argc, char** argv) {
  // Any exception from parsing, drawing or writing ends the run with its message and exit code 1;
  // files written before it stay.
  try {
    bitmaps::Generate(bitmaps::ParseOptions(argc, argv));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bitmap_generator: %s\n", e.what());
    return 1;
  }
}
