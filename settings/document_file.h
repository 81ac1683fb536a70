#pragma once
#include <filesystem>
#include <string_view>

#include "engine/civil_date_time.h"
#include "platform/system/atomic_file.h"
#include "platform/system/status.h"

struct Settings;

// A document file (".nxs") is exactly the 96-byte settings record: no header,
// signature or version.

// Takes a document's bytes (exactly the 96-byte record) into settings.record and unpacks
// them into the live variables and the civil date and time. Anything else is refused
// with the reason, and the record, the variables and the civil fields stay as they were.
platform::Status ReadDocumentBytes(std::string_view bytes, Settings& settings, CivilDateTime& civil);

// Reads a document into settings.record and unpacks it into the live variables
// and the civil date and time. A file that cannot be read or is not exactly 96
// bytes is refused with a message naming the file and the problem; then the
// record, the variables and the civil date and time are all left as they were.
platform::Status ReadDocumentFile(const std::filesystem::path& file, Settings& settings, CivilDateTime& civil);

// Packs the settings and replaces the file with the record, atomically: on
// failure the message says why and the previous file is untouched. `fault`
// lets tests make the write fail.
platform::Status WriteDocumentFile(const std::filesystem::path& file, Settings& settings, const CivilDateTime& civil,
                                   platform::AtomicWriteFault fault = platform::AtomicWriteFault::None);
