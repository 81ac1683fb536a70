/*
 * Converts between the live Settings variables plus a civil date and time and the fixed
 * little-endian byte record in settings.record, and checks unpacked values. PackSettings first
 * folds colourMode and the hemisphere markers into display-flag entries, then writes every field
 * and three flag words. UnpackSettings reads the same offsets back and derives colourMode and the
 * markers from those entries. Word and double access go byte by byte, so the layout does not
 * depend on the host's byte order, and FindSettingsProblem belongs after UnpackSettings because
 * unpacking copies any stored value.
 */
#include "settings/settings_record.h"

#include <bit>
#include <cmath>

#include "platform/system/clock_reading.h"
#include "settings/setting_variables.h"
#include "settings/settings.h"

namespace off = settings_record_offset;

// The byte at the offset is least significant, so bytes 01 02 00 00 read as 0x0201, which is 513.
// The offset plus 3 must lie below kSettingsRecordSize.
uint32_t ReadRecordWord(const SettingsRecord& record, std::size_t offset) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= uint32_t{record.bytes[offset + i]} << (8 * i);
    return value;
}

void WriteRecordWord(SettingsRecord& record, std::size_t offset, uint32_t value) {
    // Shifting right and truncating to a byte writes the low byte first, the inverse of
    // ReadRecordWord.
    for (std::size_t i = 0; i < 4; ++i) record.bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

double ReadRecordDouble(const SettingsRecord& record, std::size_t offset) {
    const uint64_t low = ReadRecordWord(record, offset);
    const uint64_t high = ReadRecordWord(record, offset + 4);
    // The low word comes first, so the eight bytes hold the double's bit pattern in little-endian
    // order; bit_cast keeps NaN and infinity patterns exactly.
    return std::bit_cast<double>(low | (high << 32));
}

void WriteRecordDouble(SettingsRecord& record, std::size_t offset, double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    WriteRecordWord(record, offset, static_cast<uint32_t>(bits));
    WriteRecordWord(record, offset + 4, static_cast<uint32_t>(bits >> 32));
}

namespace {

constexpr int kBitsPerFlagWord = 16;
constexpr std::size_t kFlagWordBFirstEntry = 16;
constexpr std::size_t kFlagWordCFirstEntry = 32;

// Signed fields are stored as their two's-complement 32-bit pattern; a 16-bit
// value is sign-extended on the way in.
void WriteSigned(SettingsRecord& record, std::size_t offset, int32_t value) {
    // A negative value maps to its two's-complement pattern, so -60 is written as 0xFFFFFFC4.
    WriteRecordWord(record, offset, static_cast<uint32_t>(value));
}

int32_t ReadSigned(const SettingsRecord& record, std::size_t offset) {
    return static_cast<int32_t>(ReadRecordWord(record, offset));
}

int16_t ReadLow16(const SettingsRecord& record, std::size_t offset) {
    // Only the low 16 bits count: 0xFFFFFFC4 reads as -60, and 0x00010005 loses its high bits and
    // reads as 5.
    return static_cast<int16_t>(static_cast<uint16_t>(ReadRecordWord(record, offset)));
}

uint32_t FlagWord(const DisplayFlags& flags, std::size_t first, std::size_t count) {
    uint32_t word = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Bit i holds entry first + i, and any nonzero entry is stored as 1.
        if (flags.entries[first + i] != 0) word |= 1u << i;
    }
    return word;
}

void UnpackFlagWord(DisplayFlags& flags, std::size_t first, std::size_t count, uint32_t word) {
    // Bits at count and above are ignored, and each entry receives exactly 0 or 1.
    for (std::size_t i = 0; i < count; ++i) flags.entries[first + i] = (word >> i) & 1u;
}

// Colour mode 0 -> (red 0, mono 0), 1 -> (0, 1), 2 -> (1, 1); other values
// leave both bits as they are.
void EncodeColourMode(DisplayFlags& flags, int16_t colourMode) {
    switch (colourMode) {
    case 0: flags[DisplayFlag::redModeBit] = 0; flags[DisplayFlag::monochromeModeBit] = 0; break;
    case 1: flags[DisplayFlag::redModeBit] = 0; flags[DisplayFlag::monochromeModeBit] = 1; break;
    case 2: flags[DisplayFlag::redModeBit] = 1; flags[DisplayFlag::monochromeModeBit] = 1; break;
    default: break;
    }
}

}  // namespace

void PackSettings(Settings& settings, const CivilDateTime& civil) {
    DisplayFlags& flags = settings.displayFlags;
    // These entries must be set before the flag words are built below, or the record would carry
    // the previous colour and marker bits.
    EncodeColourMode(flags, settings.colourMode);
    flags[DisplayFlag::latitudeNorthCopy] = settings.latitudeNorth;
    flags[DisplayFlag::longitudeEastCopy] = settings.longitudeEast;

    SettingsRecord& record = settings.record;
    WriteSigned(record, off::daylightSaving, settings.daylightSaving);
    WriteSigned(record, off::zoneOffsetMinutes, settings.zoneOffsetMinutes);
    WriteRecordDouble(record, off::longitude, settings.longitude);
    WriteRecordDouble(record, off::latitude, settings.latitude);
    WriteSigned(record, off::updateIntervalSeconds, settings.updateIntervalSeconds);
    WriteSigned(record, off::updateStepCount, settings.updateStepCount);
    WriteSigned(record, off::updateUnit, settings.updateUnit);
    WriteSigned(record, off::lockTarget, settings.lockTarget);
    WriteSigned(record, off::starCountSetting, settings.starCountSetting);
    WriteRecordWord(record, off::flagWordA, FlagWord(flags, 0, kBitsPerFlagWord));
    WriteRecordWord(record, off::flagWordB, FlagWord(flags, kFlagWordBFirstEntry, kBitsPerFlagWord));
    // Only day, month, year, minute and hour are written; the second has no field.
    WriteSigned(record, off::day, civil.day);
    WriteSigned(record, off::month, civil.month);
    WriteSigned(record, off::year, civil.year);
    WriteSigned(record, off::minute, civil.minute);
    WriteSigned(record, off::hour, civil.hour);
    WriteSigned(record, off::viewAltitudeDegrees, settings.viewAltitudeDegrees);
    WriteSigned(record, off::viewAzimuthDegrees, settings.viewAzimuthDegrees);
    WriteSigned(record, off::viewAltitudeMinutes, settings.viewAltitudeMinutes);
    WriteSigned(record, off::viewAzimuthMinutes, settings.viewAzimuthMinutes);
    WriteRecordWord(record, off::flagWordC,
                    FlagWord(flags, kFlagWordCFirstEntry, kPersistedDisplayFlagCount - kFlagWordCFirstEntry));
}

void UnpackSettings(Settings& settings, CivilDateTime& civil) {
    const SettingsRecord& record = settings.record;
    // Each field is read from the offset PackSettings wrote it to, and 16-bit members take only
    // the low half of their word.
    settings.daylightSaving = ReadLow16(record, off::daylightSaving);
    settings.zoneOffsetMinutes = ReadLow16(record, off::zoneOffsetMinutes);
    settings.longitude = ReadRecordDouble(record, off::longitude);
    settings.latitude = ReadRecordDouble(record, off::latitude);
    settings.updateIntervalSeconds = ReadSigned(record, off::updateIntervalSeconds);
    settings.updateStepCount = ReadSigned(record, off::updateStepCount);
    settings.updateUnit = ReadSigned(record, off::updateUnit);
    settings.lockTarget = ReadSigned(record, off::lockTarget);
    settings.starCountSetting = ReadSigned(record, off::starCountSetting);
    civil.day = ReadLow16(record, off::day);
    civil.month = ReadLow16(record, off::month);
    civil.year = ReadLow16(record, off::year);
    civil.minute = ReadLow16(record, off::minute);
    civil.hour = ReadLow16(record, off::hour);
    settings.viewAltitudeDegrees = ReadSigned(record, off::viewAltitudeDegrees);
    settings.viewAzimuthDegrees = ReadSigned(record, off::viewAzimuthDegrees);
    settings.viewAltitudeMinutes = ReadSigned(record, off::viewAltitudeMinutes);
    settings.viewAzimuthMinutes = ReadSigned(record, off::viewAzimuthMinutes);

    DisplayFlags& flags = settings.displayFlags;
    // All three words are unpacked before the markers and colourMode are derived from their
    // entries below.
    UnpackFlagWord(flags, 0, kBitsPerFlagWord, ReadRecordWord(record, off::flagWordA));
    UnpackFlagWord(flags, kFlagWordBFirstEntry, kBitsPerFlagWord, ReadRecordWord(record, off::flagWordB));
    UnpackFlagWord(flags, kFlagWordCFirstEntry, kPersistedDisplayFlagCount - kFlagWordCFirstEntry,
                   ReadRecordWord(record, off::flagWordC));

    settings.latitudeNorth = flags[DisplayFlag::latitudeNorthCopy];
    settings.longitudeEast = flags[DisplayFlag::longitudeEastCopy];
    // The sum maps (red 0, mono 0) to 0, (0, 1) to 1 and (1, 1) to 2, inverting EncodeColourMode.
    // A record with only the red bit set also reads as 1.
    settings.colourMode = static_cast<int16_t>(flags[DisplayFlag::redModeBit] + flags[DisplayFlag::monochromeModeBit]);
}

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

std::string OutsideRange(std::string_view field, double value, SettingRange range) {
    return std::string(field) + " is " + FormatSettingNumber(value) + ", outside " + FormatSettingNumber(range.minimum) +
           " to " + FormatSettingNumber(range.maximum);
}

std::optional<std::string> FindCivilProblem(const CivilDateTime& civil) {
    // The day is absent from this table because its upper bound depends on month and year.
    const struct {
        std::string_view field;
        int value;
        SettingRange range;
    } fields[] = {
        {"year", civil.year, {platform::kFirstClockYear, platform::kLastClockYear}},
        {"month", civil.month, {1, kMonthsPerYear}},
        {"hour", civil.hour, {0, kLastHour}},
        {"minute", civil.minute, {0, kLastMinute}},
    };
    for (const auto& field : fields) {
        if (!IsWithin(field.value, field.range)) return OutsideRange(field.field, field.value, field.range);
    }
    // Year and month have passed their checks by this point, so DaysInMonth only sees a month 1-12
    // and a year inside the clock range.
    const int days = platform::DaysInMonth(civil.year, civil.month);
    // Day 0 always fails, and the message names the day count that DaysInMonth gives for that
    // month.
    if (civil.day < 1 || civil.day > days) {
        return "day is " + std::to_string(civil.day) + ", but month " + std::to_string(civil.month) + " of " +
               std::to_string(civil.year) + " has " + std::to_string(days) + " days";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindSettingsProblem(const Settings& settings, const CivilDateTime& civil) {
    for (const SettingVariable& variable : SettingVariables()) {
        const double value = SettingValue(settings, variable);
        // A NaN would also fail IsWithin, but this check gives its own message instead of printing
        // nan against the range. Only the double members can be non-finite.
        if (!std::isfinite(value)) return std::string(variable.name) + " is not a finite number";
        // The first failing variable in table order is reported, and the date and time are looked
        // at only when every variable passes.
        if (!IsWithin(value, variable.meaning)) return OutsideRange(variable.name, value, variable.meaning);
    }
    return FindCivilProblem(civil);
}
