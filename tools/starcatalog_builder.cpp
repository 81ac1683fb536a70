// Builds starcatalog.dat and stardetails.dat from the Yale Bright Star Catalogue:
//   starcatalog_builder BSC5_DAT CATALOGUE_OUTPUT DETAILS_OUTPUT
#include <cstdio>
#include <fstream>

#include "tools/star_catalogue_builder.h"

namespace {
// Truncates the file and writes the whole vector. A failure to open, write or close leaves the
// stream failed, and it is reported once, with the program name.
bool WriteFile(const char* program, const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    output.close();
    if (!output) std::fprintf(stderr, "%s: cannot write %s\n", program, path);
    return bool(output);
}
}  // namespace

int main(int argc, char** argv) {
    // The program returns 2 for wrong usage and 1 for any failure to read, parse, size or write.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BSC5_DAT CATALOGUE_OUTPUT DETAILS_OUTPUT\n", argv[0]);
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    if (!source) {
        std::fprintf(stderr, "%s: cannot open %s\n", argv[0], argv[1]);
        return 1;
    }
    const StarCatalogueBuild build = BuildStarCatalogue(source);
    if (!build.error.empty()) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], build.error.c_str());
        return 1;
    }
    // The build must hold exactly kStarCatalogueBytes; any other star count is refused before
    // either file is written.
    if (build.bytes.size() != kStarCatalogueBytes) {
        std::fprintf(stderr, "%s: %s: %zu stars, the catalogue holds %d\n", argv[0], argv[1],
                     build.bytes.size() / kStarRecordBytes, kStarCount);
        return 1;
    }
    // The details file is written only if the catalogue file was written, because && stops at the
    // first failure.
    return WriteFile(argv[0], argv[2], build.bytes) && WriteFile(argv[0], argv[3], build.details) ? 0 : 1;
}
