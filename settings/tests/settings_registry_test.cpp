/*
 * Tests SaveSettingsToRegistry against a platform::Registry kept in a file. It checks that the
 * record is stored as a binary value that can be read after reopening, and that a failed save
 * shows one message with its reason and returns the same reason. It also checks that every write
 * fault keeps the previous file, and that a record equal to the stored one is not written again.
 * The fixture collects shown messages in a vector instead of showing them, so tests can count and
 * read them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system/file_faults.h"
#include "settings/settings.h"
#include "settings/settings_registry.h"
#include "settings/tests/temp_folder.h"

namespace {

struct ShownMessage {
    std::string text, caption;
};

class SettingsRegistryTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder / "registry.txt";
    std::vector<ShownMessage> shown;
    // The text and caption are copied into strings because the string_views passed in need not
    // outlive the call.
    ShowMessage show = [this](std::string_view text, std::string_view caption) {
        shown.push_back({std::string(text), std::string(caption)});
    };
};

TEST_F(SettingsRegistryTest, WritesTheRecordAsABinaryValueThatSurvivesReopening) {
    Settings s;
    ApplyDefaultSettings(s);
    s.latitude = 48.125;
    const CivilDateTime civil{2026, 12, 13, 14, 15, 16};
    {
        // The first Registry lives only inside this block. A separate Registry then opens the
        // file, so the check reads what reached disk.
        platform::Registry registry = platform::Registry::Open(file);
        const platform::Status status = SaveSettingsToRegistry(s, civil, registry, show);
        ASSERT_TRUE(status.ok()) << status.message;
    }
    EXPECT_TRUE(shown.empty());

    const platform::Registry reopened = platform::Registry::Open(file);
    ASSERT_TRUE(reopened.LoadProblem().empty()) << reopened.LoadProblem();
    // The key and value names are written in a different letter case from kSettingsRegistryKey and
    // kSettingsRegistryValue, so the lookup must ignore case.
    const auto value = reopened.QueryValue(platform::RegistryRoot::LocalMachine, "SOFTWARE\\velmora\\nx2kpc", "settings");
    ASSERT_TRUE(value.ok()) << value.status.message;
    ASSERT_EQ(platform::TypeOf(*value), platform::RegistryValueType::Binary);
    const auto& bytes = std::get<std::vector<uint8_t>>(*value);
    ASSERT_EQ(bytes.size(), kSettingsRecordSize);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), s.record.bytes.begin()));
    // The save repacked s.record from s and civil, so it holds latitude 48.125 and hour 14.
    EXPECT_EQ(ReadRecordDouble(s.record, settings_record_offset::latitude), 48.125) << "packed before writing";
    EXPECT_EQ(ReadRecordWord(s.record, settings_record_offset::hour), 14u);
}

TEST_F(SettingsRegistryTest, FailedSaveShowsTheMessageAndKeepsThePreviousFile) {
    Settings s;
    CivilDateTime civil;
    s.latitude = 10.0;
    {
        platform::Registry registry = platform::Registry::Open(file);
        ASSERT_TRUE(SaveSettingsToRegistry(s, civil, registry, show).ok());
    }
    const std::string before = ReadBytes(file);

    // Key already there: the value write fails.
    s.latitude = 20.0;
    platform::Registry registry = platform::Registry::Open(file);
    // This time the fault is set on the Registry object itself, so the value write fails at its
    // rename.
    registry.InjectWriteFaultForTesting(platform::AtomicWriteFault::RenameFails);
    EXPECT_FALSE(SaveSettingsToRegistry(s, civil, registry, show).ok());
    ASSERT_EQ(shown.size(), 1u);
    // The fixed text, then why on a line of its own.
    EXPECT_EQ(shown[0].text.rfind("Unable to save settings...\n", 0), 0u) << shown[0].text;
    EXPECT_NE(shown[0].text.find("could not replace " + file.string()), std::string::npos) << shown[0].text;
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(ReadBytes(file), before);

    // No key yet: creating it cannot be saved.
    const auto fresh = folder / "fresh.txt";
    platform::Registry empty = platform::Registry::Open(fresh);
    empty.InjectWriteFaultForTesting(platform::AtomicWriteFault::DiskFull);
    EXPECT_FALSE(SaveSettingsToRegistry(s, civil, empty, show).ok());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].text.find(std::strerror(ENOSPC)), std::string::npos) << shown[1].text;
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

TEST_F(SettingsRegistryTest, AFullDiskAtExitKeepsThePreviousRegistryFile) {
    Settings s;
    CivilDateTime civil;
    s.latitude = 10.0;
    {
        platform::Registry registry = platform::Registry::Open(file);
        ASSERT_TRUE(SaveSettingsToRegistry(s, civil, registry, show).ok());
    }
    const std::string before = ReadBytes(file);
    s.latitude = 20.0;
    for (platform::AtomicWriteFault fault : {platform::AtomicWriteFault::DiskFull, platform::AtomicWriteFault::WriteFails,
                                             platform::AtomicWriteFault::SyncFails, platform::AtomicWriteFault::RenameFails}) {
        // The fault is in force for the file, as a real disk would fail, not set on the registry.
        const platform::ScopedFileFault inForce(fault, file.filename().string());
        platform::Registry registry = platform::Registry::Open(file);
        const platform::Status status = SaveSettingsToRegistry(s, civil, registry, show);
        EXPECT_FALSE(status.ok());
        ASSERT_FALSE(shown.empty());
        // The shown text contains the returned status message, so the dialog and the caller give
        // the same reason.
        EXPECT_NE(shown.back().text.find(status.message), std::string::npos) << shown.back().text;
        EXPECT_EQ(ReadBytes(file), before);
    }
}

// A record equal to the one the file holds is not written again (a write that would fail
// is not even tried); a record that differs in any way is written.
TEST_F(SettingsRegistryTest, OnlyAChangedRecordIsWrittenAgain) {
    Settings s;
    ApplyDefaultSettings(s);
    const CivilDateTime civil{2026, 1, 15, 21, 0, 0};
    {
        platform::Registry registry = platform::Registry::Open(file);
        ASSERT_TRUE(SaveSettingsToRegistry(s, civil, registry, show).ok());
    }
    const struct {
        const char* change;
        double latitude;
        CivilDateTime civil;
        bool written;
    } cases[] = {
        {"nothing", s.latitude, civil, false},
        {"a setting", s.latitude + 0.5, civil, true},
        {"the clock", s.latitude, CivilDateTime{2026, 1, 15, 21, 1, 0}, true},
    };
    for (const auto& c : cases) {
        Settings changed = s;
        changed.latitude = c.latitude;
        const std::string before = ReadBytes(file);
        {
            platform::Registry registry = platform::Registry::Open(file);
            registry.InjectWriteFaultForTesting(platform::AtomicWriteFault::RenameFails);
            EXPECT_EQ(SaveSettingsToRegistry(changed, c.civil, registry, show).ok(), !c.written) << c.change;
        }
        EXPECT_EQ(ReadBytes(file), before) << c.change;
        platform::Registry registry = platform::Registry::Open(file);
        ASSERT_TRUE(SaveSettingsToRegistry(changed, c.civil, registry, show).ok()) << c.change;
        EXPECT_EQ(ReadBytes(file) != before, c.written) << c.change;
        const auto value =
            registry.QueryValue(platform::RegistryRoot::LocalMachine, kSettingsRegistryKey, kSettingsRegistryValue);
        ASSERT_TRUE(value.ok()) << c.change;
        const auto& bytes = std::get<std::vector<uint8_t>>(*value);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), changed.record.bytes.begin())) << c.change;
        // The next case starts from the record as it was.
        platform::Registry restore = platform::Registry::Open(file);
        Settings original = s;
        ASSERT_TRUE(SaveSettingsToRegistry(original, civil, restore, show).ok()) << c.change;
    }
}

}  // namespace
