/*
 * Tests the document reader and writer. It covers a round trip through WriteDocumentFile and
 * ReadDocumentFile, and the refusal of files whose size, stored values or file kind cannot be
 * used. It also checks that reserved bytes are kept and that a save under injected faults leaves
 * the old file. Every refusal must name the file and the cause, and must leave the settings and
 * the civil date and time exactly as they were. ValidRecord gives a known-good record that the
 * cases damage one field at a time.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "platform/system/file_faults.h"

#include "settings/document_file.h"
#include "settings/settings.h"
#include "settings/settings_record.h"
#include "settings/settings_view_centre.h"
#include "settings/tests/temp_folder.h"

namespace {

class DocumentFileTest : public ::testing::Test {
protected:
    // Each test gets its own folder, so file names can repeat between tests. The last test counts
    // the folder's entries and relies on this.
    TempFolder folder;
};

// The record a fresh program writes for a day in 2026: every value usable.
SettingsRecord ValidRecord() {
    Settings s;
    ApplyDefaultSettings(s);
    // Packing fills the record from the defaults and this date. The second, 7, is passed in, but
    // the record has no place for it.
    PackSettings(s, CivilDateTime{2026, 3, 4, 5, 6, 7});
    return s.record;
}

// Turns the record into a string so it can be written as file contents or compared with what a
// file holds.
std::string BytesOf(const SettingsRecord& record) { return std::string(record.bytes.begin(), record.bytes.end()); }
std::string ValidRecordBytes() { return BytesOf(ValidRecord()); }

// Settings and a civil date and time that differ from every default, to see that nothing moves.
struct Before {
    Settings settings;
    CivilDateTime civil{2011, 11, 11, 11, 11, 11};
    Before() {
        ApplyDefaultSettings(settings);
        // Both the latitude and a record byte differ from the defaults. A reader that applied part
        // of a refused document would show up in ExpectUnchanged.
        settings.latitude = 12.5;
        settings.record.bytes[3] = 0x5A;
    }
};

// Checks the record, latitude, lockTarget, every display flag entry, and the date down to the
// hour. Minute and second are not compared.
void ExpectUnchanged(const Before& before, const Settings& s, const CivilDateTime& civil, const std::string& what) {
    EXPECT_EQ(s.record.bytes, before.settings.record.bytes) << what;
    EXPECT_EQ(s.latitude, before.settings.latitude) << what;
    EXPECT_EQ(s.lockTarget, before.settings.lockTarget) << what;
    EXPECT_EQ(s.displayFlags.entries, before.settings.displayFlags.entries) << what;
    EXPECT_EQ(civil.year, before.civil.year) << what;
    EXPECT_EQ(civil.month, before.civil.month) << what;
    EXPECT_EQ(civil.day, before.civil.day) << what;
    EXPECT_EQ(civil.hour, before.civil.hour) << what;
}

TEST_F(DocumentFileTest, RoundTripRestoresSettingsIncludingASmallNegativeAltitude) {
    Settings saved;
    ApplyDefaultSettings(saved);
    saved.latitude = -41.25;
    saved.longitude = 174.75;
    // 720 minutes is inside the accepted zone range of -720 to 840 that the damage cases spell
    // out.
    saved.zoneOffsetMinutes = 720;
    saved.colourMode = 2;
    saved.displayFlags[DisplayFlag::orreryMode] = 1;
    saved.displayFlags[DisplayFlag::smartStar] = 1;
    // An altitude of -0.5 has 0 whole degrees, so its sign has to travel in the minutes; this is
    // the case the round trip must keep.
    StoreViewCentre(saved, -0.5, 123.5);
    const CivilDateTime savedCivil{2031, 7, 4, 5, 6, 7};
    const auto file = folder / "trip.nxs";
    ASSERT_TRUE(WriteDocumentFile(file, saved, savedCivil).ok());
    // The file is the bare record, with no header or trailer around it.
    EXPECT_EQ(ReadBytes(file).size(), kSettingsRecordSize);

    Settings loaded;
    ApplyDefaultSettings(loaded);
    // The seed second is 59. Because the document stores no second, the loaded civil keeps 59,
    // while the year 2031 and minute 6 come from the file.
    CivilDateTime civil{2000, 1, 1, 0, 0, 59};
    const platform::Status status = ReadDocumentFile(file, loaded, civil);
    ASSERT_TRUE(status.ok()) << status.message;
    EXPECT_EQ(loaded.latitude, -41.25);
    EXPECT_EQ(loaded.longitude, 174.75);
    EXPECT_EQ(loaded.zoneOffsetMinutes, 720);
    EXPECT_EQ(loaded.colourMode, 2);
    EXPECT_EQ(loaded.displayFlags[DisplayFlag::orreryMode], 1);
    EXPECT_EQ(loaded.displayFlags[DisplayFlag::smartStar], 1);
    EXPECT_EQ(ViewCentreAltitude(loaded), -0.5);
    EXPECT_EQ(ViewCentreAzimuth(loaded), 123.5);
    EXPECT_EQ(civil.year, 2031);
    EXPECT_EQ(civil.minute, 6);
    EXPECT_EQ(civil.second, 59);
    // After reading, the record holds the file's bytes, so they match the record that was written.
    EXPECT_EQ(loaded.record.bytes, saved.record.bytes);
}

// Bytes 92 to 95 are the reserved word. After a read, a change and a write, they must come back
// exactly as the foreign file had them.
TEST_F(DocumentFileTest, ForeignReservedBytesAreWrittenBackUnchanged) {
    std::string bytes = ValidRecordBytes();
    bytes[92] = '\x11';
    bytes[95] = '\x7F';
    const auto file = folder / "foreign.nxs";
    WriteBytes(file, bytes);
    Settings s;
    CivilDateTime civil;
    ASSERT_TRUE(ReadDocumentFile(file, s, civil).ok());
    // A changed setting means the write carries new content, not just a copy of the bytes that
    // were read.
    s.latitude = 12.0;
    ASSERT_TRUE(WriteDocumentFile(file, s, civil).ok());
    const std::string again = ReadBytes(file);
    ASSERT_EQ(again.size(), kSettingsRecordSize);
    // substr(92) compares only the reserved tail; the latitude bytes before it are expected to
    // differ.
    EXPECT_EQ(again.substr(92), bytes.substr(92));
}

TEST_F(DocumentFileTest, DocumentsOfTheWrongSizeAreRefusedAndChangeNothing) {
    Settings original;
    ApplyDefaultSettings(original);
    original.record.bytes[3] = 0x5A;
    const CivilDateTime originalCivil{2026, 3, 4, 5, 6, 7};

    // Empty, one byte, one short, one over, and a much larger file. All are filled with 0xFF, and
    // each must be refused on size alone.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{95}, std::size_t{97}, std::size_t{4096}}) {
        const auto file = folder / ("size" + std::to_string(size) + ".nxs");
        WriteBytes(file, std::string(size, '\xFF'));
        Settings s = original;
        CivilDateTime civil = originalCivil;
        const platform::Status status = ReadDocumentFile(file, s, civil);
        EXPECT_FALSE(status.ok()) << size;
        // The message uses the singular for one byte: size 1 expects "holds 1 byte,", while size
        // 95 expects "holds 95 bytes,".
        const std::string holds = size == 1 ? "holds 1 byte," : "holds " + std::to_string(size) + " bytes,";
        EXPECT_NE(status.message.find(holds), std::string::npos) << status.message;
        EXPECT_NE(status.message.find("exactly 96 bytes"), std::string::npos) << status.message;
        EXPECT_EQ(s.record.bytes, original.record.bytes) << size;
        EXPECT_EQ(s.latitude, original.latitude) << size;
        EXPECT_EQ(s.displayFlags.entries, original.displayFlags.entries) << size;
        EXPECT_EQ(civil.year, originalCivil.year) << size;
    }

    Settings s = original;
    CivilDateTime civil = originalCivil;
    // A file that does not exist is refused too. The message names it and the record stays as it
    // was.
    const platform::Status missing = ReadDocumentFile(folder / "absent.nxs", s, civil);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.message.find("absent.nxs"), std::string::npos) << missing.message;
    EXPECT_EQ(s.record.bytes, original.record.bytes);
}

// Each case damages one field of a valid record. The expected text names the field and its value
// and, where one applies, the allowed range. For a day, it names the length of the month in the
// stored year.
TEST_F(DocumentFileTest, DocumentsWithValuesTheProgramCannotUseAreRefusedNamingTheField) {
    namespace off = settings_record_offset;
    struct Case {
        const char* expected;  // in the message
        std::function<void(SettingsRecord&)> damage;
    };
    const auto word = [](std::size_t offset, int32_t value) {
        // Writes the signed value as its 32-bit two's-complement word, so -1 becomes all ones.
        return [=](SettingsRecord& r) { WriteRecordWord(r, offset, static_cast<uint32_t>(value)); };
    };
    const auto real = [](std::size_t offset, double value) {
        return [=](SettingsRecord& r) { WriteRecordDouble(r, offset, value); };
    };
    // ValidRecord dates the record in March 2026, which is why day 40 is measured against 31 days.
    // For the view-centre and unit fields, the expected text stops after the value, so the range
    // wording is not fixed.
    const Case cases[] = {
        {"latitude is not a finite number", real(off::latitude, std::numeric_limits<double>::quiet_NaN())},
        {"longitude is not a finite number", real(off::longitude, std::numeric_limits<double>::infinity())},
        {"latitude is 1000, outside -90 to 90", real(off::latitude, 1000.0)},
        {"longitude is -180.5, outside -180 to 180", real(off::longitude, -180.5)},
        {"month is 13, outside 1 to 12", word(off::month, 13)},
        {"day is 40, but month 3 of 2026 has 31 days", word(off::day, 40)},
        {"hour is 99, outside 0 to 23", word(off::hour, 99)},
        {"minute is 60, outside 0 to 59", word(off::minute, 60)},
        {"year is 0, outside 1601 to 9999", word(off::year, 0)},
        {"zoneOffsetMinutes is 30000, outside -720 to 840", word(off::zoneOffsetMinutes, 30000)},
        {"daylightSaving is 2", word(off::daylightSaving, 2)},
        {"viewAzimuthDegrees is 2147483600", word(off::viewAzimuthDegrees, 2147483600)},
        {"viewAltitudeMinutes is -60", word(off::viewAltitudeMinutes, -60)},
        {"lockTarget is 11, outside 0 to 10", word(off::lockTarget, 11)},
        {"updateUnit is -1", word(off::updateUnit, -1)},
        {"starCountSetting is 7", word(off::starCountSetting, 7)},
        {"updateIntervalSeconds is 0", word(off::updateIntervalSeconds, 0)},
        {"day is 29, but month 2 of 2023 has 28 days",
         [&](SettingsRecord& r) {
             // This case writes three words so that the date is checked as a whole: 29 February in
             // 2023, which is not a leap year.
             word(off::year, 2023)(r);
             word(off::month, 2)(r);
             word(off::day, 29)(r);
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid record, so only one field is wrong at a time.
        SettingsRecord record = ValidRecord();
        c.damage(record);
        const auto file = folder / "damaged.nxs";
        // Every case rewrites the same file name, replacing the previous damage.
        WriteBytes(file, BytesOf(record));
        // Built anew for each case, so the comparison is against untouched values.
        const Before before;
        Settings s = before.settings;
        CivilDateTime civil = before.civil;
        const platform::Status status = ReadDocumentFile(file, s, civil);
        ASSERT_FALSE(status.ok()) << c.expected;
        EXPECT_NE(status.message.find(c.expected), std::string::npos) << status.message;
        EXPECT_NE(status.message.find("damaged.nxs"), std::string::npos) << status.message;
        EXPECT_NE(status.message.find("The settings are unchanged."), std::string::npos) << status.message;
        ExpectUnchanged(before, s, civil, c.expected);
    }
}

// Each value sits exactly on a limit: latitude -90, longitude 180, zone -720, 29 February of the
// leap year 2024, 23:59, azimuth 359 and lock target 10. All of them must be accepted.
TEST_F(DocumentFileTest, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    namespace off = settings_record_offset;
    SettingsRecord record = ValidRecord();
    WriteRecordDouble(record, off::latitude, -90.0);
    WriteRecordDouble(record, off::longitude, 180.0);
    // The cast stores -720 as its two's-complement word, which is the same encoding PackSettings
    // gives negative fields.
    WriteRecordWord(record, off::zoneOffsetMinutes, static_cast<uint32_t>(-720));
    WriteRecordWord(record, off::year, 2024);
    WriteRecordWord(record, off::month, 2);
    WriteRecordWord(record, off::day, 29);
    WriteRecordWord(record, off::hour, 23);
    WriteRecordWord(record, off::minute, 59);
    WriteRecordWord(record, off::viewAzimuthDegrees, 359);
    WriteRecordWord(record, off::lockTarget, 10);
    Settings s;
    CivilDateTime civil;
    // ApplyDocument takes the bytes directly, so the range checks are tested without a file.
    const platform::Status status = ApplyDocument(BytesOf(record), s, civil);
    ASSERT_TRUE(status.ok()) << status.message;
    EXPECT_EQ(s.latitude, -90.0);
    EXPECT_EQ(s.zoneOffsetMinutes, -720);
    EXPECT_EQ(civil.day, 29);
    EXPECT_EQ(s.viewAzimuthDegrees, 359);
}

// Three ways a non-regular file is met: a real named pipe, a regular file whose open fault makes
// it vanish, and a regular file whose open fault turns it into a pipe. Each must be refused and
// named.
TEST_F(DocumentFileTest, SpecialOrVanishingFilesAreRefusedWithoutBlocking) {
    const auto pipe = folder / "pipe.nxs";
    // mkfifo returns 0 on success. The mode 0600 gives the owner read and write only.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto vanishing = folder / "vanishing.nxs";
    WriteBytes(vanishing, ValidRecordBytes());
    const auto swapped = folder / "swapped.nxs";
    WriteBytes(swapped, ValidRecordBytes());

    struct Case {
        std::filesystem::path file;
        platform::OpenFault fault;
        const char* expected;
    };
    for (const Case& c : {Case{pipe, platform::OpenFault::None, "not a regular file"},
                          Case{vanishing, platform::OpenFault::Vanishes, "No such file"},
                          Case{swapped, platform::OpenFault::BecomesPipe, "not a regular file"}}) {
        // The fault is matched by file name and held for this iteration. OpenFault::None leaves
        // the real pipe as it is.
        const platform::ScopedFileFault fault(c.fault, c.file.filename().string());
        const Before before;
        Settings s = before.settings;
        CivilDateTime civil = before.civil;
        // A pipe without a writer blocked the opening for good; now it is refused at once.
        const platform::Status status = ReadDocumentFile(c.file, s, civil);
        ASSERT_FALSE(status.ok()) << c.file;
        EXPECT_NE(status.message.find(c.expected), std::string::npos) << status.message;
        EXPECT_NE(status.message.find(c.file.filename().string()), std::string::npos) << status.message;
        ExpectUnchanged(before, s, civil, c.file.string());
    }
}

// Four failures at different steps of the write. Each must report "Cannot save" and leave the
// earlier bytes, which hold latitude 1, on disk.
TEST_F(DocumentFileTest, FailedSaveReportsAndLeavesThePreviousFile) {
    const auto file = folder / "keep.nxs";
    Settings s;
    CivilDateTime civil;
    s.latitude = 1.0;
    ASSERT_TRUE(WriteDocumentFile(file, s, civil).ok());
    const std::string before = ReadBytes(file);

    s.latitude = 2.0;
    for (platform::AtomicWriteFault fault : {platform::AtomicWriteFault::DiskFull, platform::AtomicWriteFault::WriteFails,
                                             platform::AtomicWriteFault::SyncFails, platform::AtomicWriteFault::RenameFails}) {
        // Here the fault is handed to the call itself. The second half of the loop reaches the
        // same fault through a scoped file fault instead.
        const platform::Status status = WriteDocumentFile(file, s, civil, fault);
        EXPECT_FALSE(status.ok());
        EXPECT_NE(status.message.find("Cannot save"), std::string::npos) << status.message;
        EXPECT_EQ(ReadBytes(file), before);

        // The same fault in force for the file reaches a save that passes none.
        const platform::ScopedFileFault inForce(fault, "keep.nxs");
        const platform::Status again = WriteDocumentFile(file, s, civil);
        EXPECT_FALSE(again.ok());
        EXPECT_NE(again.message.find("Cannot save"), std::string::npos) << again.message;
        EXPECT_EQ(ReadBytes(file), before);
    }
    // Counts the folder's entries by the distance from the directory iterator to its end; only
    // keep.nxs may remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file is left behind";
}

}  // namespace
