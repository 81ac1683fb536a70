/*
 * Tests for provisioning a device root folder with the shipped star catalogue and user guide.
 * ProvisionDeviceRoot and ProvisionStarCatalogue write into the Windows folder of a fresh root and
 * create the root if it is missing. The written bytes must equal both the embedded data and the
 * resource files in the source tree. A root that already holds files counts as started before: its
 * catalogue is left as it is, even when absent. The guide is still added unless a file or folder
 * of that name, in any letter case, is already there.
 */
#include "engine/device_provisioning.h"

#include <gtest/gtest.h>

#include "engine/shipped_help_file.h"
#include "engine/star_catalogue.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

TEST(ProvisionDeviceRoot, PutsTheShippedCatalogueIntoAFreshDevice) {
    TemporaryDevice device;
    // The catalogue lands at Windows/starcatalog.dat, and LoadStarCatalogue must then report it as
    // found on the device.
    ASSERT_TRUE(ProvisionDeviceRoot(device.root).ok());
    const std::string written = platform::testing::ReadHostText(device.folder.path() / "Windows/starcatalog.dat");
    EXPECT_EQ(written, ShippedCatalogueBytes());
    EXPECT_EQ(written, platform::testing::ReadHostText(SourceFolder() / "resources/handheld/data/starcatalog.dat"));
    StarCatalogue catalogue;
    EXPECT_TRUE(LoadStarCatalogue(catalogue, device.root));
    EXPECT_EQ(catalogue.status, kStarDataDevice);
}

TEST(ProvisionDeviceRoot, CreatesAMissingRootFolder) {
    TemporaryDevice device;
    // The root lies two levels below the temporary folder and does not exist yet. Provisioning
    // must create it and write all kStarCatalogueBytes.
    const platform::MachineRoot nested{device.folder.path() / "not" / "yet", platform::MachineKind::Device};
    ASSERT_TRUE(ProvisionDeviceRoot(nested).ok());
    EXPECT_EQ(std::filesystem::file_size(nested.hostFolder / "Windows/starcatalog.dat"), kStarCatalogueBytes);
}

TEST(ProvisionDeviceRoot, LeavesADeviceThatHasStartedBefore) {
    TemporaryDevice device;
    // A file in WINDOWS marks the root as started before, so LoadStarCatalogue must find the
    // storage-card copy and no catalogue is written.
    device.WriteFile("WINDOWS/other.txt", "x");  // catalogue removed by the user
    device.WriteFile("Storage Card/starcatalog.dat", RecognisableCatalogue());
    ASSERT_TRUE(ProvisionDeviceRoot(device.root).ok());
    EXPECT_FALSE(std::filesystem::exists(device.folder.path() / "WINDOWS/starcatalog.dat"));
    StarCatalogue catalogue;
    EXPECT_TRUE(LoadStarCatalogue(catalogue, device.root));
    EXPECT_EQ(catalogue.status, kStarDataStorageCard);

    // On a second pass with the user's own catalogue in WINDOWS, its bytes must survive rather
    // than be replaced by the shipped ones.
    const std::string own = RecognisableCatalogue();
    device.WriteFile("WINDOWS/starcatalog.dat", own);
    ASSERT_TRUE(ProvisionDeviceRoot(device.root).ok());
    EXPECT_EQ(platform::testing::ReadHostText(device.folder.path() / "WINDOWS/starcatalog.dat"), own);
}

std::string ShippedHelpText() {
    const std::span<const uint8_t> bytes = ShippedHelpFile();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(ProvisionDeviceRoot, PutsTheUserGuideBesideTheCatalogue) {
    TemporaryDevice device;
    ASSERT_TRUE(ProvisionDeviceRoot(device.root).ok());
    const std::string written = platform::testing::ReadHostText(device.folder.path() / "Windows/NX2000.htp");
    EXPECT_EQ(written, ShippedHelpText());
    EXPECT_EQ(written, platform::testing::ReadHostText(SourceFolder() / "resources/handheld/help/NX2000.htp"));
    // The anchor check confirms the written file carries the guide's Main_Contents section.
    EXPECT_NE(written.find("<a name=\"Main_Contents\">"), std::string::npos);
}

// A render provisions only the catalogue; the next start that can show the guide adds it.
TEST(ProvisionStarCatalogue, PutsOnlyTheCatalogueIntoAFreshDevice) {
    TemporaryDevice device;
    // ProvisionStarCatalogue writes the catalogue but not the guide. A later ProvisionDeviceRoot
    // on the same root adds the guide, so the two may run in that order.
    ASSERT_TRUE(ProvisionStarCatalogue(device.root).ok());
    EXPECT_EQ(platform::testing::ReadHostText(device.folder.path() / "Windows/starcatalog.dat"), ShippedCatalogueBytes());
    EXPECT_FALSE(std::filesystem::exists(device.folder.path() / "Windows/NX2000.htp"));
    ASSERT_TRUE(ProvisionDeviceRoot(device.root).ok());
    EXPECT_EQ(platform::testing::ReadHostText(device.folder.path() / "Windows/NX2000.htp"), ShippedHelpText());

    // A device started before keeps its catalogue as it is, removed included.
    TemporaryDevice started;
    started.WriteFile("Windows/other.txt", "x");
    // With only other.txt present the root counts as started, so no catalogue is written even
    // though none exists.
    ASSERT_TRUE(ProvisionStarCatalogue(started.root).ok());
    EXPECT_FALSE(std::filesystem::exists(started.folder.path() / "Windows/starcatalog.dat"));
}

TEST(ProvisionDeviceRoot, AddsTheUserGuideToADeviceStartedBeforeButKeepsTheUsersFile) {
    TemporaryDevice device;
    device.WriteFile("WINDOWS/other.txt", "x");  // started before the guide shipped, catalogue removed
    ASSERT_TRUE(ProvisionDeviceRoot(device.root).ok());
    EXPECT_EQ(platform::testing::ReadHostText(device.folder.path() / "WINDOWS/NX2000.htp"), ShippedHelpText());
    EXPECT_FALSE(std::filesystem::exists(device.folder.path() / "WINDOWS/starcatalog.dat"));
    // The guide goes into the existing WINDOWS folder, and no second folder spelt Windows is
    // created beside it.
    EXPECT_FALSE(std::filesystem::exists(device.folder.path() / "Windows"));

    // A guide the user has, in any letter case, is theirs; so is a folder of that name.
    TemporaryDevice edited;
    // A guide in other letter case belongs to the user: its content stays, and no second guide is
    // added, so the folder holds exactly one entry.
    edited.WriteFile("Windows/nx2000.HTP", "<h1>My notes</h1>");
    ASSERT_TRUE(ProvisionDeviceRoot(edited.root).ok());
    EXPECT_EQ(platform::testing::ReadHostText(edited.folder.path() / "Windows/nx2000.HTP"), "<h1>My notes</h1>");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(edited.folder.path() / "Windows"),
                            std::filesystem::directory_iterator()),
              1);
    TemporaryDevice odd;
    // A folder standing where the guide would go is also left alone, and provisioning still
    // reports success.
    std::filesystem::create_directories(odd.folder.path() / "Windows/NX2000.htp");
    EXPECT_TRUE(ProvisionDeviceRoot(odd.root).ok());
    EXPECT_TRUE(std::filesystem::is_directory(odd.folder.path() / "Windows/NX2000.htp"));
}

}  // namespace
