#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// One record of the star catalogue file starcatalog.dat as stored: little-endian,
// no header, fixed size, sorted from the brightest star to the faintest.
inline constexpr int kStarCount = 9096;
inline constexpr std::size_t kStarRecordBytes = 24;
inline constexpr std::size_t kStarCatalogueBytes = kStarCount * kStarRecordBytes;  // 218,304
inline constexpr std::size_t kStarNameLength = 11;

// Byte offsets inside a record.
inline constexpr std::size_t kStarNameOffset = 0;
inline constexpr std::size_t kStarColourClassOffset = 11;
inline constexpr std::size_t kStarMagnitudeOffset = 12;
inline constexpr std::size_t kStarRightAscensionOffset = 16;
inline constexpr std::size_t kStarDeclinationOffset = 20;

// A multiple star carries its magnitude plus this offset; anything above the
// threshold is read as such.
inline constexpr float kMultipleStarMagnitudeOffset = 1000.0f;
inline constexpr float kMultipleStarMagnitudeThreshold = 900.0f;

// Colour classes 0-6 are the spectral classes O, B, A, F, G, K, M; 7 is any other.
inline constexpr uint8_t kOtherColourClass = 7;

struct StarFileRecord {
    std::array<char, kStarNameLength> name{};  // blank padded, no terminator
    uint8_t colourClass = 0;
    float magnitude = 0.0f;       // visual; above 900 marks a multiple star
    float rightAscension = 0.0f;  // decimal hours
    float declination = 0.0f;     // decimal degrees
};

StarFileRecord DecodeStarFileRecord(std::span<const uint8_t, kStarRecordBytes> bytes);
void EncodeStarFileRecord(const StarFileRecord& record, std::span<uint8_t, kStarRecordBytes> bytes);

// Whether a record holds a star the sky view can draw and describe: a name that is
// not all blanks or zero bytes, colour class 0-7, a visual magnitude between kBrightestMagnitude and kFaintestMagnitude,
// right ascension 0-24 hours and declination -90 to 90 degrees, all finite.
inline constexpr float kBrightestMagnitude = -30.0f;  // brighter than the Sun: no star
inline constexpr float kFaintestMagnitude = 30.0f;    // fainter than anything ever seen
bool IsValidStarFileRecord(const StarFileRecord& record);

bool IsMultipleStarMagnitude(float storedMagnitude);
// The real visual magnitude of a stored magnitude field.
float VisualMagnitude(float storedMagnitude);
