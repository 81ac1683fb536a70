#pragma once
#include <optional>
#include <string>

#include "platform/gfx/surface.h"

namespace gfx {

// Writes the surface as an 8-bit PNG: indexed when it has at most 256 colours, else RGB. False
// (and no file left behind) on failure; short of memory, std::bad_alloc (no file left behind
// either).
bool WritePng(const Surface& surface, const std::string& path);

// Reads any PNG libpng understands, flattened to RGB; nullopt on failure.
std::optional<Surface> ReadPng(const std::string& path);

}  // namespace gfx
