/*
 * Parses fixed-width catalogue lines into star records and detail records, then sorts and encodes
 * them. ParseBrightStarLine cuts each field out by byte column, parses numbers and sexagesimal
 * angles, and stops at the first missing field with a short reason. BuildStarCatalogue passes it
 * every non-blank line and stops at the first failure, reporting the line number. It then sorts
 * the stars and encodes each one at the same index in both byte vectors, so the catalogue and
 * details stay aligned.
 */
#include "tools/star_catalogue_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// 1-based inclusive byte columns of the source lines.
struct Columns {
    std::size_t first;
    std::size_t last;
};
constexpr Columns kHrNumber{1, 4};
constexpr Columns kName{5, 14};
constexpr Columns kMultipleCode{44, 44};
constexpr Columns kAdsNumber{45, 49};
constexpr Columns kRaHours{76, 77};
constexpr Columns kRaMinutes{78, 79};
constexpr Columns kRaSeconds{80, 83};
constexpr Columns kDecSign{84, 84};
constexpr Columns kDecDegrees{85, 86};
constexpr Columns kDecMinutes{87, 88};
constexpr Columns kDecSeconds{89, 90};
constexpr Columns kVisualMagnitude{103, 107};
constexpr Columns kSpectralType{128, 147};
constexpr Columns kProperMotionRa{149, 154};
constexpr Columns kProperMotionDec{155, 160};

// A class's index is its position here: O is 0 and M is 6.
constexpr std::string_view kSpectralClasses = "OBAFGKM";
constexpr std::string_view kUnnamedPrefix = "HR ";
// Kept in signed 16-bit milliarcseconds; the fastest star of the catalogue moves under 6".
constexpr double kMaxProperMotionArcseconds = 32.0;

// A line too short to reach the field's first column gives an empty field; a line that ends inside
// the field gives the part present, because substr clips at the end.
std::string_view Field(std::string_view line, Columns columns) {
    if (line.size() < columns.first) return {};
    return line.substr(columns.first - 1, columns.last - columns.first + 1);
}

// Only spaces are trimmed; a field of nothing but spaces comes back empty.
std::string_view Trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

bool ParseNumber(std::string_view field, double& value) {
    std::string_view text = Trimmed(field);
    // from_chars does not accept a leading '+', so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be consumed, so trailing junk such as '0.0x1' fails.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSexagesimal(std::string_view line, Columns whole, Columns minutes, Columns seconds, double& value) {
    double w = 0, m = 0, s = 0;
    if (!ParseNumber(Field(line, whole), w) || !ParseNumber(Field(line, minutes), m) ||
        !ParseNumber(Field(line, seconds), s))
        return false;
    // For example, 06, 45 and 08.9 give 6 + 0.75 + 0.002472, about 6.752472.
    value = w + m / 60.0 + s / 3600.0;
    return true;
}

// Pads with spaces and cuts the name at kStarNameLength; no terminator is written.
void SetName(std::string_view text, StarFileRecord& record) {
    record.name.fill(' ');
    const std::size_t length = std::min(text.size(), kStarNameLength);
    std::memcpy(record.name.data(), text.data(), length);
}

}  // namespace

uint8_t ColourClassOfSpectralType(std::string_view spectralType) {
    std::string_view type = Trimmed(spectralType);
    while (!type.empty() && type.front() >= 'a' && type.front() <= 'z') type.remove_prefix(1);
    if (type.empty()) return kOtherColourClass;
    const auto position = kSpectralClasses.find(type.front());
    return position == std::string_view::npos ? kOtherColourClass : uint8_t(position);
}

bool ParseBrightStarLine(std::string_view line, BrightStar& star, std::string& error) {
    StarFileRecord& record = star.record;
    double number = 0;
    if (!ParseNumber(Field(line, kHrNumber), number)) {
        error = "no catalogue number";
        return false;
    }
    // The number is truncated to int; the field holds at most four digits.
    star.hrNumber = int(number);

    double rightAscension = 0, declination = 0, magnitude = 0;
    if (!ParseSexagesimal(line, kRaHours, kRaMinutes, kRaSeconds, rightAscension)) {
        error = "no right ascension";
        return false;
    }
    const std::string_view sign = Field(line, kDecSign);
    // The sign must be written out; a blank sign column is refused.
    if (sign != "+" && sign != "-") {
        error = "no declination sign";
        return false;
    }
    if (!ParseSexagesimal(line, kDecDegrees, kDecMinutes, kDecSeconds, declination)) {
        error = "no declination";
        return false;
    }
    // The sign is applied after parsing the three parts, so a declination such as -00 00 30 keeps
    // its sign even though its degrees are zero.
    if (sign == "-") declination = -declination;
    if (!ParseNumber(Field(line, kVisualMagnitude), magnitude)) {
        error = "no visual magnitude";
        return false;
    }

    const std::string_view name = Trimmed(Field(line, kName));
    // A star with no name is called after its number, for example 'HR 9110'.
    if (name.empty())
        SetName(std::string(kUnnamedPrefix) + std::to_string(star.hrNumber), record);
    else
        SetName(name, record);

    // Either a multiple-star code or an ADS number marks a multiple star. The stored magnitude
    // then carries kMultipleStarMagnitudeOffset, while visualMagnitude keeps the plain value used
    // for sorting.
    const bool multiple = !Trimmed(Field(line, kMultipleCode)).empty() || !Trimmed(Field(line, kAdsNumber)).empty();
    record.colourClass = ColourClassOfSpectralType(Field(line, kSpectralType));
    record.magnitude = float(multiple ? magnitude + kMultipleStarMagnitudeOffset : magnitude);
    record.rightAscension = float(rightAscension);
    record.declination = float(declination);
    star.visualMagnitude = magnitude;

    // Proper motions in arcseconds a year, kept in milliarcseconds; a blank field is no motion.
    star.detail.hrNumber = uint16_t(star.hrNumber);
    // Both motions go through the same checks and are written through pointers; a blank field
    // leaves the motion at 0.
    for (const auto& [columns, target] : {std::pair{kProperMotionRa, &star.detail.properMotionRa},
                                          std::pair{kProperMotionDec, &star.detail.properMotionDec}}) {
        const std::string_view field = Trimmed(Field(line, columns));
        double motion = 0;
        // The limit of 32 arcseconds keeps motion * 1000 inside int16 (up to 32767); for example,
        // -1.093 is stored as -1093.
        if (!field.empty() && (!ParseNumber(field, motion) || std::abs(motion) >= kMaxProperMotionArcseconds)) {
            error = "bad proper motion";
            return false;
        }
        *target = int16_t(std::lround(motion * 1000.0));
    }
    return true;
}

StarCatalogueBuild BuildStarCatalogue(std::istream& brightStarCatalogue) {
    std::vector<BrightStar> entries;
    std::string line;
    int lineNumber = 0;
    StarCatalogueBuild build;
    while (std::getline(brightStarCatalogue, line)) {
        ++lineNumber;
        // A trailing '\r' is removed so that CRLF files parse the same as LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines of only spaces are skipped but still counted, so error line numbers match the
        // file.
        if (Trimmed(line).empty()) continue;
        BrightStar entry;
        std::string error;
        if (!ParseBrightStarLine(line, entry, error)) {
            build.error = "line " + std::to_string(lineNumber) + ": " + error;
            // The build stops at the first bad line, and bytes and details are left empty.
            return build;
        }
        entries.push_back(entry);
    }
    // Sorting uses the plain magnitude, not the offset one, so multiple stars stay among the
    // single stars; equal magnitudes go to the lower catalogue number, which makes the order
    // fixed.
    std::sort(entries.begin(), entries.end(), [](const BrightStar& a, const BrightStar& b) {
        if (a.visualMagnitude != b.visualMagnitude) return a.visualMagnitude < b.visualMagnitude;
        return a.hrNumber < b.hrNumber;
    });
    build.bytes.resize(entries.size() * kStarRecordBytes);
    build.details.resize(entries.size() * kStarDetailBytes);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EncodeStarFileRecord(entries[i].record,
                             std::span<uint8_t, kStarRecordBytes>(build.bytes.data() + i * kStarRecordBytes,
                                                                  kStarRecordBytes));
        EncodeStarDetail(entries[i].detail,
                         std::span<uint8_t, kStarDetailBytes>(build.details.data() + i * kStarDetailBytes,
                                                              kStarDetailBytes));
    }
    return build;
}
