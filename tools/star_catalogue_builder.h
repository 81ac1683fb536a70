#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/star_catalogue_record.h"
#include "engine/star_details.h"

// Turns the Yale Bright Star Catalogue (fixed-width text, one star per line)
// into the records of starcatalog.dat and, in the same order, the catalogue
// numbers and proper motions of stardetails.dat.

struct BrightStar {
    StarFileRecord record;
    int hrNumber = 0;              // catalogue number
    double visualMagnitude = 0.0;  // as given, without the multiple-star offset
    StarDetail detail;             // catalogue number and proper motion (0 where the line has none)
};

// The star of one catalogue line, or false with a reason when the line does not
// carry the fields the record needs.
bool ParseBrightStarLine(std::string_view line, BrightStar& star, std::string& error);

// 0-6 for the spectral classes O, B, A, F, G, K, M (the first class letter after
// any lower-case luminosity prefix such as g, d, c, sd), 7 for anything else.
uint8_t ColourClassOfSpectralType(std::string_view spectralType);

struct StarCatalogueBuild {
    std::vector<uint8_t> bytes;    // the whole file, kStarRecordBytes per star
    std::vector<uint8_t> details;  // stardetails.dat, kStarDetailBytes per star in the same order
    std::string error;           // empty on success
};

// Reads every non-blank line (any number of them), sorts by visual magnitude (brightest first, ties
// by catalogue number) and encodes the records.
StarCatalogueBuild BuildStarCatalogue(std::istream& brightStarCatalogue);
