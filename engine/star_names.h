#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The IAU Working Group on Star Names' proper names of Bright Star Catalogue stars
// (resources/handheld/data/star-names.tsv, embedded at build time).
struct StarName {
    int hrNumber = 0;
    std::string name;  // UTF-8
};

// The names of a star-names file: "#" comment lines, then "HR<TAB>name" lines; a line
// of another shape is left out.
std::vector<StarName> ParseStarNames(std::string_view text);
// The shipped names, parsed once.
const std::vector<StarName>& ShippedStarNames();
// The embedded file.
std::span<const uint8_t> ShippedStarNamesFile();
