#include "standins/services/connected_device.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "platform/system/ascii_case.h"
#include "standins/services/tests/device_fixture.h"

namespace standins {
namespace {

class ConnectedDeviceTest : public ::testing::Test, public testing::DeviceFixture {};

TEST_F(ConnectedDeviceTest, TheDeviceIsTheRootNoctarisUses) {
  // Only NOCTARIS_DEVICE_ROOT is answered, so when no root is passed in, the located root must
  // come from it.
  const auto environment = [&](const std::string& name) -> std::optional<std::string> {
    if (name == "NOCTARIS_DEVICE_ROOT") return device.hostFolder.string();
    return std::nullopt;
  };
  const auto located = LocateDevice(std::nullopt, environment);
  ASSERT_TRUE(located.ok());
  EXPECT_EQ(located->hostFolder, device.hostFolder);
  EXPECT_TRUE(IsConnected(*located));
  // A root passed in wins over the environment, and that root is not reported as connected.
  EXPECT_EQ(LocateDevice(std::string("/elsewhere"), environment)->hostFolder, "/elsewhere");
  EXPECT_FALSE(IsConnected(*LocateDevice(std::string("/elsewhere"), environment)));
}

TEST_F(ConnectedDeviceTest, ProcessorTypeIsTheHostsUnlessTheDeviceSaysOtherwise) {
  utsname host{};
  ASSERT_EQ(::uname(&host), 0);
  // With no device value the type is the host's machine name folded to lower case; a device value
  // replaces it and is folded too.
  EXPECT_EQ(DeviceProcessorType(device), platform::FoldAsciiCase(host.machine));
  SetDeviceValue("Hardware\\Emulation", "ProcessorType", std::string("ARM"));
  EXPECT_EQ(DeviceProcessorType(device), "arm");
}

TEST_F(ConnectedDeviceTest, FreeSpaceIsCappedByTheDevicesStorage) {
  EXPECT_GT(DeviceFreeBytes(device), 0u);
  platform::testing::WriteHostFile(device.hostFolder / "Windows/a.dat", std::string(3000, 'a'));
  SetDeviceValue("Hardware\\Emulation", "StorageBytes", std::uint32_t{100000});
  const std::uint64_t used = DeviceUsedBytes(device);
  // The folder, the file and the registry, each in whole blocks.
  const std::uint64_t block = DeviceBlockBytes(device);
  EXPECT_GE(used, 3 * block);
  EXPECT_EQ(used % block, 0u);
  EXPECT_EQ(DeviceFreeBytes(device), 100000u - used);
  SetDeviceValue("Hardware\\Emulation", "StorageBytes", std::uint32_t{100});
  // With storage below what is already used, free space is 0 instead of wrapping around.
  EXPECT_EQ(DeviceFreeBytes(device), 0u);
}

TEST_F(ConnectedDeviceTest, InstalledApplicationsAreThoseTheRegistryRecords) {
  EXPECT_FALSE(IsApplicationInstalled(device, "NoctarisPro"));
  // An Installed value of 0 does not count. Names match in any case, and a name with a backslash
  // or an empty name does not match.
  SetDeviceValue("Software\\Apps\\NoctarisPro", "Installed", std::uint32_t{0});
  EXPECT_FALSE(IsApplicationInstalled(device, "NoctarisPro"));
  SetDeviceValue("Software\\Apps\\NoctarisPro", "Installed", std::uint32_t{1});
  EXPECT_TRUE(IsApplicationInstalled(device, "NOCTARISPRO"));
  EXPECT_FALSE(IsApplicationInstalled(device, "Apps\\NoctarisPro"));
  EXPECT_FALSE(IsApplicationInstalled(device, ""));
}

TEST_F(ConnectedDeviceTest, AnUnreadableRegistryIsReadAsEmptyAndLeftAlone) {
  // The registry file holds text that is not a registry, and reading it must leave the file
  // exactly as it was.
  platform::testing::WriteHostFile(device.hostFolder / "registry.txt", "not a registry\n");
  EXPECT_FALSE(IsApplicationInstalled(device, "NoctarisPro"));
  EXPECT_EQ(platform::testing::ReadHostText(device.hostFolder / "registry.txt"), "not a registry\n");
}

}  // namespace
}  // namespace standins
