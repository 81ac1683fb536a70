#pragma once
#include <cstdint>
#include <span>

// The user guide shipped with the program (resources/handheld/help/NX2000.htp), embedded at
// build time.
std::span<const uint8_t> ShippedHelpFile();
