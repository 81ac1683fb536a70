#include "engine/device_provisioning.h"

#include <gtest/gtest.h>

#include "engine/star_catalogue.h"
#include "engine/tests/catalogue_test_support.h"

namespace {

TEST(ProvisionDeviceRoot, PutsTheShippedCatalogueIntoAFreshDevice) {
    TemporaryDevice device;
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
    const platform::MachineRoot nested{device.folder.path() / "not" / "yet", platform::MachineKind::Device};
    ASSERT_TRUE(ProvisionDeviceRoot(nested).ok());
    EXPECT_EQ(std::filesystem::file_size(nested.hostFolder / "Windows/starcatalog.dat"), kStarCatalogueBytes);
}

TEST(ProvisionDeviceRoot, LeavesADeviceThatHasStartedBefore) {
    TemporaryDevice device;
    device.WriteFile("WINDOWS/other.txt", "x");  // catalogue removed by the user
    device.WriteFile("Storage Card/starcatalog.dat", RecognisableCatalogue());
    ASSERT_TRUE(ProvisionDeviceRoot(device.root).ok());
    EXPECT_FALSE(std::filesystem::exists(device.folder.path() / "WINDOWS/starcatalog.dat"));
    StarCatalogue catalogue;
    EXPECT_TRUE(LoadStarCatalogue(catalogue, device.root));
    EXPECT_EQ(catalogue.status, kStarDataStorageCard);

    const std::string own = RecognisableCatalogue();
    device.WriteFile("WINDOWS/starcatalog.dat", own);
    ASSERT_TRUE(ProvisionDeviceRoot(device.root).ok());
    EXPECT_EQ(platform::testing::ReadHostText(device.folder.path() / "WINDOWS/starcatalog.dat"), own);
}

}  // namespace
