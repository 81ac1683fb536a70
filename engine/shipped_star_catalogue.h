#pragma once
#include <cstdint>
#include <span>

// The star catalogue shipped with the program (resources/handheld/data/starcatalog.dat),
// embedded at build time.
std::span<const uint8_t> ShippedStarCatalogue();
