/*
 * Loads and saves a document as the bare settings record. Reading opens the file, checks its size
 * and reads it, then hands the bytes to ApplyDocument. ApplyDocument unpacks them into copies and
 * commits only if FindSettingsProblem reports nothing. Every failure is rewrapped by Refused.
 * Saving packs the live settings into the record and writes it with platform::WriteFileAtomically.
 */
#include "settings/document_file.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/system/readable_file.h"
#include "settings/settings.h"
#include "settings/settings_record.h"

namespace {

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

// Uses the singular only for exactly one: 1 gives "it holds 1 byte", while 0 or 97 give "bytes".
std::string WrongSize(std::uintmax_t size) {
    return "it holds " + std::to_string(size) + (size == 1 ? " byte" : " bytes") + ", but a Noctaris document is exactly " +
           std::to_string(kSettingsRecordSize) + " bytes";
}

// Keeps the failure's code and wraps its message, e.g. "Cannot open "a.nxs": it holds 97 bytes,
// but ... The settings are unchanged."
platform::Status Refused(const std::filesystem::path& file, const platform::Status& why) {
    return platform::Status::Failure(why.code,
                                     "Cannot open " + Quoted(file) + ": " + why.message + ". The settings are unchanged.");
}

}  // namespace

platform::Status ApplyDocument(std::string_view bytes, Settings& settings, CivilDateTime& civil) {
    if (bytes.size() != kSettingsRecordSize)
        return platform::Status::Failure(platform::StatusCode::Malformed, WrongSize(bytes.size()));
    // Works on copies, so a refused document leaves settings, its record and civil untouched; the
    // originals are assigned only after every check passes.
    Settings candidate = settings;
    CivilDateTime candidateCivil = civil;
    std::copy(bytes.begin(), bytes.end(), candidate.record.bytes.begin());
    UnpackSettings(candidate, candidateCivil);
    if (const std::optional<std::string> problem = FindSettingsProblem(candidate, candidateCivil))
        return platform::Status::Failure(platform::StatusCode::Malformed, "its " + *problem);
    settings = candidate;
    civil = candidateCivil;
    return platform::Status::Success();
}

platform::Status ReadDocumentFile(const std::filesystem::path& file, Settings& settings, CivilDateTime& civil) {
    platform::Result<platform::ReadableFile> opened = platform::ReadableFile::Open(file);
    if (!opened) return Refused(file, opened.status);
    // The size is checked before reading, so a short or oversized file is refused without being
    // loaded.
    if (opened->Size() != kSettingsRecordSize)
        return Refused(file, platform::Status::Failure(platform::StatusCode::Malformed, WrongSize(opened->Size())));
    const platform::Result<std::string> content = opened->ReadAll(kSettingsRecordSize);
    if (!content) return Refused(file, content.status);
    if (platform::Status applied = ApplyDocument(*content, settings, civil); !applied) return Refused(file, applied);
    return platform::Status::Success();
}

platform::Status WriteDocumentFile(const std::filesystem::path& file, Settings& settings, const CivilDateTime& civil,
                                   platform::AtomicWriteFault fault) {
    // PackSettings writes into settings.record, which is why settings is not const; the view below
    // aliases that record for the whole write.
    PackSettings(settings, civil);
    const std::string_view bytes(reinterpret_cast<const char*>(settings.record.bytes.data()), settings.record.bytes.size());
    platform::Status status = platform::WriteFileAtomically(file, bytes, fault);
    // Only the message gets the prefix; the status code from the atomic write is kept.
    if (!status) status.message = "Cannot save " + Quoted(file) + ": " + status.message;
    return status;
}
