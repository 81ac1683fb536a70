#include <gtest/gtest.h>

#include <string>

#include "settings/document_file.h"
#include "settings/settings.h"
#include "settings/settings_view_centre.h"
#include "settings/tests/temp_folder.h"

namespace {

class DocumentFileTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(DocumentFileTest, RoundTripRestoresSettingsIncludingASmallNegativeAltitude) {
    Settings saved;
    ApplyDefaultSettings(saved);
    saved.latitude = -41.25;
    saved.longitude = 174.75;
    saved.zoneOffsetMinutes = 720;
    saved.colourMode = 2;
    saved.displayFlags[DisplayFlag::orreryMode] = 1;
    saved.displayFlags[DisplayFlag::smartStar] = 1;
    StoreViewCentre(saved, -0.5, 123.5);
    const CivilDateTime savedCivil{2031, 7, 4, 5, 6, 7};
    const auto file = folder / "trip.nxs";
    ASSERT_TRUE(WriteDocumentFile(file, saved, savedCivil).ok());
    EXPECT_EQ(ReadBytes(file).size(), kSettingsRecordSize);

    Settings loaded;
    ApplyDefaultSettings(loaded);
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
    EXPECT_EQ(loaded.record.bytes, saved.record.bytes);
}

TEST_F(DocumentFileTest, ForeignReservedBytesAreWrittenBackUnchanged) {
    std::string bytes(kSettingsRecordSize, '\0');
    bytes[92] = '\x11';
    bytes[95] = '\x7F';
    const auto file = folder / "foreign.nxs";
    WriteBytes(file, bytes);
    Settings s;
    CivilDateTime civil;
    ASSERT_TRUE(ReadDocumentFile(file, s, civil).ok());
    s.latitude = 12.0;
    ASSERT_TRUE(WriteDocumentFile(file, s, civil).ok());
    const std::string again = ReadBytes(file);
    ASSERT_EQ(again.size(), kSettingsRecordSize);
    EXPECT_EQ(again.substr(92), bytes.substr(92));
}

TEST_F(DocumentFileTest, DocumentsOfTheWrongSizeAreRefusedAndChangeNothing) {
    Settings original;
    ApplyDefaultSettings(original);
    original.record.bytes[3] = 0x5A;
    const CivilDateTime originalCivil{2026, 3, 4, 5, 6, 7};

    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{95}, std::size_t{97}, std::size_t{4096}}) {
        const auto file = folder / ("size" + std::to_string(size) + ".nxs");
        WriteBytes(file, std::string(size, '\xFF'));
        Settings s = original;
        CivilDateTime civil = originalCivil;
        const platform::Status status = ReadDocumentFile(file, s, civil);
        EXPECT_FALSE(status.ok()) << size;
        EXPECT_NE(status.message.find("holds " + std::to_string(size) + " bytes"), std::string::npos)
            << status.message;
        EXPECT_NE(status.message.find("exactly 96 bytes"), std::string::npos) << status.message;
        EXPECT_EQ(s.record.bytes, original.record.bytes) << size;
        EXPECT_EQ(s.latitude, original.latitude) << size;
        EXPECT_EQ(s.displayFlags.entries, original.displayFlags.entries) << size;
        EXPECT_EQ(civil.year, originalCivil.year) << size;
    }

    Settings s = original;
    CivilDateTime civil = originalCivil;
    const platform::Status missing = ReadDocumentFile(folder / "absent.nxs", s, civil);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.message.find("absent.nxs"), std::string::npos) << missing.message;
    EXPECT_EQ(s.record.bytes, original.record.bytes);
}

TEST_F(DocumentFileTest, FailedSaveReportsAndLeavesThePreviousFile) {
    const auto file = folder / "keep.nxs";
    Settings s;
    CivilDateTime civil;
    s.latitude = 1.0;
    ASSERT_TRUE(WriteDocumentFile(file, s, civil).ok());
    const std::string before = ReadBytes(file);

    s.latitude = 2.0;
    for (platform::AtomicWriteFault fault : {platform::AtomicWriteFault::DiskFull, platform::AtomicWriteFault::SyncFails,
                                             platform::AtomicWriteFault::RenameFails}) {
        const platform::Status status = WriteDocumentFile(file, s, civil, fault);
        EXPECT_FALSE(status.ok());
        EXPECT_NE(status.message.find("Cannot save"), std::string::npos) << status.message;
        EXPECT_EQ(ReadBytes(file), before);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file is left behind";
}

}  // namespace
