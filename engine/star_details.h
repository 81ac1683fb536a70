#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/star_catalogue_record.h"

// What the program knows of each star of the shipped catalogue beyond the file's
// record: its Bright Star Catalogue number and its proper motion, in the order of
// starcatalog.dat. Built with the catalogue by tools/ (stardetails.dat) and
// embedded; it applies only while the catalogue read is the shipped one.
inline constexpr std::size_t kStarDetailBytes = 6;
inline constexpr std::size_t kStarDetailsBytes = kStarCount * kStarDetailBytes;

struct StarDetail {
    uint16_t hrNumber = 0;
    int16_t properMotionRa = 0;   // milliarcseconds per year on the sky (times cos declination), J2000
    int16_t properMotionDec = 0;  // milliarcseconds per year
};

// Little-endian: number, motion in right ascension, motion in declination.
StarDetail DecodeStarDetail(std::span<const uint8_t, kStarDetailBytes> bytes);
void EncodeStarDetail(const StarDetail& detail, std::span<uint8_t, kStarDetailBytes> bytes);

// Detail of star `index` (0-9095) of the shipped catalogue; a zero record outside.
StarDetail ShippedStarDetail(int index);
// The star of the shipped catalogue with Bright Star Catalogue number `hrNumber`, or -1.
int ShippedStarIndexOfHr(int hrNumber);

// The embedded stardetails.dat (resources/handheld/data), kStarDetailsBytes long.
std::span<const uint8_t> ShippedStarDetails();
