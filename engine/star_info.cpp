#include "engine/star_info.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/star_catalogue.h"
#include "platform/system/readable_file.h"

namespace {

// Minutes of arc or time as the description has always computed them: the
// fraction divided by 1.666 (not 1/0.6), times 100, truncated.
constexpr double kMinutesDivisor = 1.666;

struct WholeAndMinutes {
    int whole = 0;
    int minutes = 0;
    bool negativeBelowOne = false;  // between -1 and 0: the whole part cannot carry the sign
};

// Coordinates of a damaged record are held to this size so the whole part fits an int.
constexpr double kLargestDescribedCoordinate = 1.0e6;

WholeAndMinutes SplitForDescription(double value) {
    if (!std::isfinite(value)) value = 0.0;
    value = std::clamp(value, -kLargestDescribedCoordinate, kLargestDescribedCoordinate);
    WholeAndMinutes split;
    split.whole = int(value);  // truncated toward zero
    split.minutes = int(std::fabs((value - split.whole) / kMinutesDivisor * 100.0));
    split.negativeBelowOne = split.whole == 0 && value < 0.0;
    return split;
}

// "%02d" of the whole part, with the sign shown for values between -1 and 0.
std::string WholePartText(const WholeAndMinutes& split) {
    char text[16];
    std::snprintf(text, sizeof text, split.negativeBelowOne ? "-%02d" : "%02d", split.whole);
    return text;
}

// Name bytes are 8-bit characters; keep them readable as UTF-8 (bytes above 127 as Latin-1).
void AppendNameCharacter(std::string& text, unsigned char c) {
    if (c < 0x80) {
        text.push_back(char(c));
    } else {
        text.push_back(char(0xC0 | (c >> 6)));
        text.push_back(char(0x80 | (c & 0x3F)));
    }
}

bool ReadStarFileRecord(const platform::MachineRoot& device, int index, StarFileRecord& record) {
    if (index < 0 || index >= kStarCount) return false;
    const platform::Result<std::filesystem::path> path = platform::MapToHost(device, kDeviceStarCataloguePath);
    if (!path) return false;
    platform::Result<platform::ReadableFile> file = platform::ReadableFile::Open(*path);
    if (!file || file->Size() != kStarCatalogueBytes) return false;
    std::array<uint8_t, kStarRecordBytes> bytes{};
    if (!file->ReadAt(std::uintmax_t(index) * kStarRecordBytes,
                      std::span<char>(reinterpret_cast<char*>(bytes.data()), bytes.size())))
        return false;
    record = DecodeStarFileRecord(bytes);
    // The file may have been replaced since it was loaded: describe only what is a star.
    return IsValidStarFileRecord(record);
}

}  // namespace

std::string StarInfoText(const platform::MachineRoot& device, int index) {
    StarFileRecord record;
    if (!ReadStarFileRecord(device, index, record)) return std::string(kStarInfoFileError);
    return DescribeStarRecord(record);
}

std::string DescribeStarRecord(const StarFileRecord& record) {
    std::string text;
    for (const char c : record.name) AppendNameCharacter(text, static_cast<unsigned char>(c));
    text += ' ';

    const WholeAndMinutes ra = SplitForDescription(record.rightAscension);
    const WholeAndMinutes dec = SplitForDescription(record.declination);
    char position[64];
    std::snprintf(position, sizeof position, "  R:%s:%02d D:%s:%02d\n\r", WholePartText(ra).c_str(), ra.minutes,
                  WholePartText(dec).c_str(), dec.minutes);
    text += position;

    const bool multiple = IsMultipleStarMagnitude(record.magnitude);
    const double magnitude = multiple ? double(record.magnitude) - kMultipleStarMagnitudeOffset : record.magnitude;
    char magnitudeText[48];
    std::snprintf(magnitudeText, sizeof magnitudeText, "Mag: %.2f ", magnitude);
    text += magnitudeText;
    text += multiple ? "Multiple star" : "*";
    return text;
}
