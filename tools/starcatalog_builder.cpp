// Builds starcatalog.dat from the Yale Bright Star Catalogue:
//   starcatalog_builder BSC5_DAT OUTPUT
#include <cstdio>
#include <fstream>

#include "tools/star_catalogue_builder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BSC5_DAT OUTPUT\n", argv[0]);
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
    if (build.bytes.size() != kStarCatalogueBytes) {
        std::fprintf(stderr, "%s: %s: %zu stars, the catalogue holds %d\n", argv[0], argv[1],
                     build.bytes.size() / kStarRecordBytes, kStarCount);
        return 1;
    }
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(build.bytes.data()), std::streamsize(build.bytes.size()));
    output.close();
    if (!output) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
