#pragma once
#include <filesystem>
#include <string_view>

#include "engine/civil_date_time.h"
#include "platform/system/atomic_file.h"
#include "platform/system/status.h"

struct Settings;

// A document file (".nxs") is exactly the 96-byte settings record: no header,
// signature or version.

// Takes a document's bytes into settings.record and unpacks them into the live
// variables and the civil date and time. Bytes that are not exactly one record,
// or whose values the program cannot use (a number that is not finite or lies
// outside the range of its meaning, a date that does not exist; see
// FindSettingsProblem) are refused with a message naming the field; then the
// record, the variables and the civil date and time are all left as they were.
platform::Status ApplyDocument(std::string_view bytes, Settings& settings, CivilDateTime& civil);

// Reads a document file (a regular file only, see readable_file.h) and applies
// it as ApplyDocument does. Any refusal is a message naming the file and the
// problem, and changes nothing.
platform::Status ReadDocumentFile(const std::filesystem::path& file, Settings& settings, CivilDateTime& civil);

// Packs the settings and replaces the file with the record, atomically: on
// failure the message says why and the previous file is untouched. `fault`
// lets tests make the write fail.
platform::Status WriteDocumentFile(const std::filesystem::path& file, Settings& settings, const CivilDateTime& civil,
                                   platform::AtomicWriteFault fault = platform::AtomicWriteFault::None);
