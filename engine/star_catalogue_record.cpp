/*
 * Converts one 24-byte catalogue record between its little-endian file bytes and a StarFileRecord,
 * then judges whether a decoded record describes a drawable star. Decode and Encode share the same
 * offset constants, so encoding a decoded record gives back the same bytes. The float helpers
 * build each value byte by byte, so the result does not depend on the host's byte order.
 * Validation runs the stored magnitude through VisualMagnitude, which strips the multiple-star
 * offset before the range check.
 */
#include "engine/star_catalogue_record.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

float ReadFloatLittleEndian(std::span<const uint8_t, kStarRecordBytes> bytes, std::size_t offset) {
    uint32_t bits = 0;
    // Byte i goes to bits 8*i: the bytes 00 00 80 3F at the offset give 0x3F800000, which bit_cast
    // reads as 1.0f.
    for (std::size_t i = 0; i < 4; ++i) bits |= uint32_t(bytes[offset + i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

void WriteFloatLittleEndian(float value, std::span<uint8_t, kStarRecordBytes> bytes, std::size_t offset) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = uint8_t(bits >> (8 * i));
}

}  // namespace

StarFileRecord DecodeStarFileRecord(std::span<const uint8_t, kStarRecordBytes> bytes) {
    StarFileRecord record;
    // The 11 name bytes are copied as they are, blanks and zero bytes included; no terminator is
    // added, so the array must not be read as a C string.
    std::memcpy(record.name.data(), bytes.data() + kStarNameOffset, kStarNameLength);
    record.colourClass = bytes[kStarColourClassOffset];
    record.magnitude = ReadFloatLittleEndian(bytes, kStarMagnitudeOffset);
    record.rightAscension = ReadFloatLittleEndian(bytes, kStarRightAscensionOffset);
    record.declination = ReadFloatLittleEndian(bytes, kStarDeclinationOffset);
    return record;
}

void EncodeStarFileRecord(const StarFileRecord& record, std::span<uint8_t, kStarRecordBytes> bytes) {
    std::memcpy(bytes.data() + kStarNameOffset, record.name.data(), kStarNameLength);
    bytes[kStarColourClassOffset] = record.colourClass;
    WriteFloatLittleEndian(record.magnitude, bytes, kStarMagnitudeOffset);
    WriteFloatLittleEndian(record.rightAscension, bytes, kStarRightAscensionOffset);
    WriteFloatLittleEndian(record.declination, bytes, kStarDeclinationOffset);
}

namespace {
constexpr float kHoursPerDay = 24.0f;
constexpr float kRightAngleDegrees = 90.0f;

bool IsBetween(float value, float minimum, float maximum) {
    // Both bounds are inclusive, so a right ascension of exactly 24 hours or a declination of
    // exactly -90 or 90 passes.
    return std::isfinite(value) && value >= minimum && value <= maximum;
}

// Every star of the catalogue has a name (at least its catalogue number); a record
// without one is a hole, as in a file of zeros.
bool HasName(const StarFileRecord& record) {
    return std::any_of(record.name.begin(), record.name.end(), [](char c) { return c != ' ' && c != '\0'; });
}
}  // namespace

bool IsValidStarFileRecord(const StarFileRecord& record) {
    // The magnitude is checked only after the multiple-star offset is removed: a stored 998.54
    // becomes -1.46 and passes, while a stored 950 becomes -50 and fails the -30 limit.
    return HasName(record) && record.colourClass <= kOtherColourClass &&
           IsBetween(VisualMagnitude(record.magnitude), kBrightestMagnitude, kFaintestMagnitude) &&
           IsBetween(record.rightAscension, 0.0f, kHoursPerDay) &&
           IsBetween(record.declination, -kRightAngleDegrees, kRightAngleDegrees);
}

bool IsMultipleStarMagnitude(float storedMagnitude) {
    // The comparison is strict, so a stored value of exactly 900 is read as an ordinary magnitude.
    return storedMagnitude > kMultipleStarMagnitudeThreshold;
}

float VisualMagnitude(float storedMagnitude) {
    return IsMultipleStarMagnitude(storedMagnitude) ? storedMagnitude - kMultipleStarMagnitudeOffset
                                                    : storedMagnitude;
}
