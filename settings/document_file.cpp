#include "settings/document_file.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>

#include "settings/settings.h"
#include "settings/settings_record.h"

namespace {

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

platform::Status WrongSize(const std::filesystem::path& file, std::uintmax_t size) {
    return platform::Status::Failure(
        platform::StatusCode::Malformed,
        "Cannot open " + Quoted(file) + ": it holds " + std::to_string(size) + " bytes, but a Noctaris document is exactly " +
            std::to_string(kSettingsRecordSize) + " bytes. The settings are unchanged.");
}

}  // namespace

platform::Status ReadDocumentFile(const std::filesystem::path& file, Settings& settings, CivilDateTime& civil) {
    const platform::Result<std::string> content = platform::ReadHostFile(file, kSettingsRecordSize);
    if (!content) {
        if (content.status.code == platform::StatusCode::TooLarge) {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(file, error);
            if (!error) return WrongSize(file, size);
        }
        return platform::Status::Failure(content.status.code, "Cannot open " + Quoted(file) + ": " +
                                                                  content.status.message +
                                                                  ". The settings are unchanged.");
    }
    if (content->size() != kSettingsRecordSize) return WrongSize(file, content->size());
    return ReadDocumentBytes(*content, settings, civil);
}

platform::Status ReadDocumentBytes(std::string_view bytes, Settings& settings, CivilDateTime& civil) {
    if (bytes.size() != kSettingsRecordSize) {
        return platform::Status::Failure(platform::StatusCode::Malformed,
                                         "a Noctaris document is exactly " + std::to_string(kSettingsRecordSize) +
                                             " bytes, not " + std::to_string(bytes.size()));
    }
    std::copy(bytes.begin(), bytes.end(), settings.record.bytes.begin());
    UnpackSettings(settings, civil);
    return platform::Status::Success();
}

platform::Status WriteDocumentFile(const std::filesystem::path& file, Settings& settings, const CivilDateTime& civil,
                                   platform::AtomicWriteFault fault) {
    PackSettings(settings, civil);
    const std::string_view bytes(reinterpret_cast<const char*>(settings.record.bytes.data()), settings.record.bytes.size());
    platform::Status status = platform::WriteFileAtomically(file, bytes, fault);
    if (!status) status.message = "Cannot save " + Quoted(file) + ": " + status.message;
    return status;
}
