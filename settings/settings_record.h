#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/civil_date_time.h"

struct Settings;

// The persisted image of the settings: 96 bytes, little-endian, the same bytes
// in a document file and in the registry value. 16-bit variables are stored
// sign-extended in 32-bit fields.
inline constexpr std::size_t kSettingsRecordSize = 96;

struct SettingsRecord {
    std::array<uint8_t, kSettingsRecordSize> bytes{};
};

// Field offsets in the record.
namespace settings_record_offset {
inline constexpr std::size_t daylightSaving = 0;
inline constexpr std::size_t zoneOffsetMinutes = 4;
inline constexpr std::size_t longitude = 8;
inline constexpr std::size_t latitude = 16;
inline constexpr std::size_t updateIntervalSeconds = 24;
inline constexpr std::size_t updateStepCount = 28;
inline constexpr std::size_t updateUnit = 32;
inline constexpr std::size_t lockTarget = 36;
inline constexpr std::size_t starCountSetting = 40;
inline constexpr std::size_t flagWordA = 44;  // entries 0-15
inline constexpr std::size_t flagWordB = 48;  // entries 16-31
inline constexpr std::size_t day = 52;
inline constexpr std::size_t month = 56;
inline constexpr std::size_t year = 60;
inline constexpr std::size_t minute = 64;
inline constexpr std::size_t hour = 68;
inline constexpr std::size_t viewAltitudeDegrees = 72;
inline constexpr std::size_t viewAzimuthDegrees = 76;
inline constexpr std::size_t viewAltitudeMinutes = 80;
inline constexpr std::size_t viewAzimuthMinutes = 84;
inline constexpr std::size_t flagWordC = 88;  // entries 32-34 in bits 0-2
// Offsets 92-95 are reserved: packing never writes them, so bytes read from a
// document survive a later save.
inline constexpr std::size_t reserved = 92;
}  // namespace settings_record_offset

// Little-endian field access, independent of the host's byte order.
uint32_t ReadRecordWord(const SettingsRecord& record, std::size_t offset);
void WriteRecordWord(SettingsRecord& record, std::size_t offset, uint32_t value);
double ReadRecordDouble(const SettingsRecord& record, std::size_t offset);
void WriteRecordDouble(SettingsRecord& record, std::size_t offset, double value);

// Builds settings.record from the live variables and the civil date and time
// (the second is not stored). Encodes colourMode into redModeBit and
// monochromeModeBit and copies the hemisphere markers into entries 17 and 18
// first. Offsets 92-95 are left as they are.
void PackSettings(Settings& settings, const CivilDateTime& civil);

// Copies settings.record into the live variables and the civil date and time
// (the second keeps its value). Values are not validated here (see
// FindSettingsProblem); readers of the table-index variables use the safe
// accessors of settings.h.
void UnpackSettings(Settings& settings, CivilDateTime& civil);

// What makes unpacked settings unusable, naming the field ("latitude is 1000,
// outside -90 to 90"): a variable that is not a finite number in the range of
// its meaning (setting_variables.h), or a date and time that the clock cannot
// show (a month 13, a 30 February, an hour 99, a year outside 1601-9999).
// Empty when there is none.
std::optional<std::string> FindSettingsProblem(const Settings& settings, const CivilDateTime& civil);
