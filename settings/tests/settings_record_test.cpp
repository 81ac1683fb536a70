/*
 * Tests PackSettings and UnpackSettings against the fixed record layout. It covers each field's
 * offset and encoding, the reserved word, the 16-bit fields read from the low half of their word,
 * the colour mode carried in two display flag bits, and the bound on flag word C. FillSample sets
 * a value that is not the default in every kind of field, so a misplaced, truncated or unsigned
 * field shows up as a byte mismatch at its offset.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "settings/settings.h"
#include "settings/settings_record.h"

namespace {

// A settings state that exercises every field kind: negative 16-bit values,
// doubles, flags in all three words, colour mode 2 and the hemisphere copies.
void FillSample(Settings& s, CivilDateTime& civil) {
    s.daylightSaving = 1;
    s.zoneOffsetMinutes = -60;
    s.longitude = -5.5;
    s.latitude = 51.5;
    s.updateIntervalSeconds = 7;
    // A negative count shows that the word is sign-extended: -3 appears as FD FF FF FF.
    s.updateStepCount = -3;
    s.updateUnit = 2;
    s.lockTarget = 9;
    s.starCountSetting = 4;
    // Mode 2 sets both the red and the monochrome bits, as ColourModeTravelsAsTwoBits checks.
    s.colourMode = 2;
    // latitudeNorth is 0 while the latitudeNorthCopy flag below is 1. This shows that packing
    // overwrites the copy from the field.
    s.latitudeNorth = 0;
    s.longitudeEast = 1;
    s.viewAltitudeDegrees = -12;
    s.viewAltitudeMinutes = 45;
    s.viewAzimuthDegrees = 250;
    s.viewAzimuthMinutes = 7;
    s.displayFlags[DisplayFlag::solidHorizon] = 1;
    s.displayFlags[DisplayFlag::showLabels] = 1;
    s.displayFlags[DisplayFlag::showOutlines] = 1;
    s.displayFlags[DisplayFlag::orreryMode] = 1;
    s.displayFlags[DisplayFlag::smartStar] = 1;
    s.displayFlags[DisplayFlag::firstRun] = 1;         // run-time: never stored
    s.displayFlags[DisplayFlag::latitudeNorthCopy] = 1;  // overwritten from latitudeNorth
    // The second, 33, must not appear anywhere in the record.
    civil = CivilDateTime{2026, 12, 24, 22, 15, 33};
}

TEST(SettingsRecord, PackWritesEveryFieldAtItsOffset) {
    Settings s;
    CivilDateTime civil;
    FillSample(s, civil);
    PackSettings(s, civil);

    // Every field takes a little-endian word with the low byte first, including the 16-bit ones.
    // Longitude and latitude take 8 bytes each.
    const std::array<uint8_t, kSettingsRecordSize> expected = {
        0x01, 0x00, 0x00, 0x00,                          // 0 daylightSaving
        0xC4, 0xFF, 0xFF, 0xFF,                          // 4 zone -60, sign-extended
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x16, 0xC0,  // 8 longitude -5.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x49, 0x40,  // 16 latitude 51.5
        0x07, 0x00, 0x00, 0x00,                          // 24 interval
        0xFD, 0xFF, 0xFF, 0xFF,                          // 28 step count -3
        0x02, 0x00, 0x00, 0x00,                          // 32 unit
        0x09, 0x00, 0x00, 0x00,                          // 36 lock target
        0x04, 0x00, 0x00, 0x00,                          // 40 star count
        0x21, 0x10, 0x00, 0x00,                          // 44 word A: entries 0, 5, 12
        0x04, 0x58, 0x00, 0x00,                          // 48 word B: entries 18, 27, 28, 30
        0x18, 0x00, 0x00, 0x00,                          // 52 day 24
        0x0C, 0x00, 0x00, 0x00,                          // 56 month 12
        0xEA, 0x07, 0x00, 0x00,                          // 60 year 2026
        0x0F, 0x00, 0x00, 0x00,                          // 64 minute 15
        0x16, 0x00, 0x00, 0x00,                          // 68 hour 22
        0xF4, 0xFF, 0xFF, 0xFF,                          // 72 altitude degrees -12
        0xFA, 0x00, 0x00, 0x00,                          // 76 azimuth degrees 250
        0x2D, 0x00, 0x00, 0x00,                          // 80 altitude minutes 45
        0x07, 0x00, 0x00, 0x00,                          // 84 azimuth minutes 7
        0x02, 0x00, 0x00, 0x00,                          // 88 word C: entry 33
        0x00, 0x00, 0x00, 0x00,                          // 92 reserved
    };
    // The bytes are compared one by one so that a failure names its offset.
    for (std::size_t i = 0; i < kSettingsRecordSize; ++i) {
        EXPECT_EQ(s.record.bytes[i], expected[i]) << "offset " << i;
    }
    // Packing also left the copies it made in the live flags.
    EXPECT_EQ(s.displayFlags[DisplayFlag::latitudeNorthCopy], 0);
    EXPECT_EQ(s.displayFlags[DisplayFlag::longitudeEastCopy], 1);
}

// Reserved bytes put into the record before unpacking must survive a change and a repack.
TEST(SettingsRecord, ReservedBytesSurvivePackingAndAReloadSaveCycle) {
    Settings loaded;
    CivilDateTime civil;
    const std::array<uint8_t, 4> reserved = {0xAA, 0xBB, 0xCC, 0xDD};
    for (std::size_t i = 0; i < reserved.size(); ++i) {
        loaded.record.bytes[settings_record_offset::reserved + i] = reserved[i];
    }
    UnpackSettings(loaded, civil);
    loaded.latitude = 10.0;
    PackSettings(loaded, civil);
    for (std::size_t i = 0; i < reserved.size(); ++i) {
        EXPECT_EQ(loaded.record.bytes[settings_record_offset::reserved + i], reserved[i]);
    }

    // A default Settings starts with an all-zero record, so it packs the reserved word as zero.
    Settings fresh;
    PackSettings(fresh, civil);
    EXPECT_EQ(ReadRecordWord(fresh.record, settings_record_offset::reserved), 0u);
}

TEST(SettingsRecord, UnpackRestoresPackedStateExceptSecondAndRunTimeFlags) {
    Settings saved;
    CivilDateTime savedCivil;
    FillSample(saved, savedCivil);
    PackSettings(saved, savedCivil);

    Settings loaded;
    // colourCapable is set only on the loading side, so it shows whether unpacking touches the
    // run-time entries.
    loaded.displayFlags[DisplayFlag::colourCapable] = 1;  // run-time, must be untouched
    loaded.record = saved.record;
    // Second 42 must come through untouched, because the record has no second to unpack.
    CivilDateTime loadedCivil{1999, 1, 1, 0, 0, 42};
    UnpackSettings(loaded, loadedCivil);

    EXPECT_EQ(loaded.daylightSaving, 1);
    EXPECT_EQ(loaded.zoneOffsetMinutes, -60);
    EXPECT_EQ(loaded.longitude, -5.5);
    EXPECT_EQ(loaded.latitude, 51.5);
    EXPECT_EQ(loaded.updateIntervalSeconds, 7);
    EXPECT_EQ(loaded.updateStepCount, -3);
    EXPECT_EQ(loaded.updateUnit, 2);
    EXPECT_EQ(loaded.lockTarget, 9);
    EXPECT_EQ(loaded.starCountSetting, 4);
    EXPECT_EQ(loaded.colourMode, 2);
    EXPECT_EQ(loaded.latitudeNorth, 0);
    EXPECT_EQ(loaded.longitudeEast, 1);
    EXPECT_EQ(loaded.viewAltitudeDegrees, -12);
    EXPECT_EQ(loaded.viewAltitudeMinutes, 45);
    EXPECT_EQ(loaded.viewAzimuthDegrees, 250);
    EXPECT_EQ(loaded.viewAzimuthMinutes, 7);
    EXPECT_EQ(loadedCivil.year, 2026);
    EXPECT_EQ(loadedCivil.month, 12);
    EXPECT_EQ(loadedCivil.day, 24);
    EXPECT_EQ(loadedCivil.hour, 22);
    EXPECT_EQ(loadedCivil.minute, 15);
    EXPECT_EQ(loadedCivil.second, 42) << "the second is not stored";
    // Only the entries the record carries are compared. The entries beyond
    // kPersistedDisplayFlagCount are checked one by one below.
    for (std::size_t i = 0; i < kPersistedDisplayFlagCount; ++i) {
        EXPECT_EQ(loaded.displayFlags.entries[i], saved.displayFlags.entries[i]) << "entry " << i;
    }
    EXPECT_EQ(loaded.displayFlags[DisplayFlag::firstRun], 0) << "run-time entries are not stored";
    EXPECT_EQ(loaded.displayFlags[DisplayFlag::colourCapable], 1) << "run-time entries are not touched";
}

TEST(SettingsRecord, SixteenBitFieldsTakeTheLowHalfOfTheirWords) {
    Settings s;
    CivilDateTime civil;
    // Each 16-bit field reads the low half of its word: 0x00010002 gives 2, 0x8000 gives -32768
    // through bit 15, and 0x12345678 gives 0x5678. lockTarget keeps all 32 bits and reads as -16.
    WriteRecordWord(s.record, settings_record_offset::daylightSaving, 0x00010002u);
    WriteRecordWord(s.record, settings_record_offset::zoneOffsetMinutes, 0x00008000u);
    WriteRecordWord(s.record, settings_record_offset::hour, 0x12345678u);
    WriteRecordWord(s.record, settings_record_offset::lockTarget, 0xFFFFFFF0u);
    UnpackSettings(s, civil);
    EXPECT_EQ(s.daylightSaving, 2);
    EXPECT_EQ(s.zoneOffsetMinutes, -32768);
    EXPECT_EQ(civil.hour, 0x5678);
    EXPECT_EQ(s.lockTarget, -16) << "32-bit fields are copied whole, unvalidated";
}

TEST(SettingsRecord, ColourModeTravelsAsTwoBits) {
    struct Case {
        int16_t mode;
        uint8_t redBefore, monoBefore;
        uint8_t redAfter, monoAfter;
    };
    // Packing sets both bits from the mode: 0 clears them, 1 sets monochrome only, and 2 sets
    // both. Modes 3 and -1 leave the bits exactly as they were.
    const Case cases[] = {
        {0, 1, 1, 0, 0},
        {1, 1, 0, 0, 1},
        {2, 0, 0, 1, 1},
        {3, 1, 0, 1, 0},   // not encodable: both bits stay
        {-1, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        Settings s;
        s.colourMode = c.mode;
        s.displayFlags[DisplayFlag::redModeBit] = c.redBefore;
        s.displayFlags[DisplayFlag::monochromeModeBit] = c.monoBefore;
        PackSettings(s, CivilDateTime{});
        EXPECT_EQ(s.displayFlags[DisplayFlag::redModeBit], c.redAfter) << "mode " << c.mode;
        EXPECT_EQ(s.displayFlags[DisplayFlag::monochromeModeBit], c.monoAfter) << "mode " << c.mode;
    }

    // Unpacking adds the bits: red alone reads as mode 1.
    const struct { uint32_t wordB; int16_t mode; } decoded[] = {
        {0u, 0}, {1u << 11, 1}, {1u << 12, 1}, {(1u << 11) | (1u << 12), 2}};
    for (const auto& d : decoded) {
        Settings s;
        CivilDateTime civil;
        WriteRecordWord(s.record, settings_record_offset::flagWordB, d.wordB);
        UnpackSettings(s, civil);
        EXPECT_EQ(s.colourMode, d.mode) << "word B " << d.wordB;
    }
}

// Word C carries entries 32 to 34 only. An all-ones word sets those three and nothing above them,
// and repacking writes back just the three low bits, 0x7.
TEST(SettingsRecord, FlagWordCIgnoresBitsBeyondEntry34) {
    Settings s;
    CivilDateTime civil;
    WriteRecordWord(s.record, settings_record_offset::flagWordC, 0xFFFFFFFFu);
    UnpackSettings(s, civil);
    EXPECT_EQ(s.displayFlags[DisplayFlag::showMilkyWay], 1);
    EXPECT_EQ(s.displayFlags[DisplayFlag::smartStar], 1);
    EXPECT_EQ(s.displayFlags[DisplayFlag::externalObjects], 1);
    EXPECT_EQ(s.displayFlags[DisplayFlag::unused35], 0);
    EXPECT_EQ(s.displayFlags[DisplayFlag::userObjectsReady], 0);

    PackSettings(s, civil);
    EXPECT_EQ(ReadRecordWord(s.record, settings_record_offset::flagWordC), 0x7u);
}

}  // namespace
