/*
 * Tests RunningInstance, which lets one holder claim a title on a machine root, and
 * AskRunningInstanceToShow, which passes a show request to that holder. Claim returns a Result
 * owning the instance; resetting it frees the title and closes the request channel. The holder
 * collects waiting requests with TakeShowRequest. A forked child that is killed while holding the
 * title shows that a later Claim still succeeds.
 */
#include "platform/system/running_instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/tests/temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

// Builds a device machine root at folder.
MachineRoot DeviceAt(const std::filesystem::path& folder) { return MachineRoot{folder, MachineKind::Device}; }

TEST(RunningInstance, OneHolderPerMachineRootAndTitle) {
  TempFolder folder;
  const MachineRoot device = DeviceAt(folder.path() / "device");
  const MachineRoot otherDevice = DeviceAt(folder.path() / "other");

  auto first = RunningInstance::Claim(device, "Noctaris");
  ASSERT_TRUE(first) << first.status.message;
  auto second = RunningInstance::Claim(device, "noctaris");  // titles compare as the device does
  ASSERT_FALSE(second);
  EXPECT_EQ(second.status.code, StatusCode::AlreadyExists);
  // Another device, or another program on the same device, runs side by side.
  EXPECT_TRUE(RunningInstance::Claim(otherDevice, "Noctaris"));
  EXPECT_TRUE(RunningInstance::Claim(device, "Tarvik"));

  // Destroying the instance releases its claim on the title.
  first.value.reset();
  EXPECT_TRUE(RunningInstance::Claim(device, "Noctaris")) << "a holder that ended leaves the title free";
}

TEST(RunningInstance, AKilledHolderNeverBlocksTheNextStart) {
  TempFolder folder;
  const MachineRoot device = DeviceAt(folder.path());
  // The child writes one byte to this pipe after its Claim, so the parent checks the title only
  // once the child holds it.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto held = RunningInstance::Claim(device, "Noctaris");
    const char flag = held ? 'y' : 'n';
    // The child uses _exit so it skips the parent's test-framework cleanup; status 2 means the
    // report could not be written.
    if (::write(ready[1], &flag, 1) != 1) ::_exit(2);
    ::pause();
    ::_exit(0);
  }
  char flag = 0;
  ASSERT_EQ(::read(ready[0], &flag, 1), 1);
  ASSERT_EQ(flag, 'y');
  // After SIGKILL no destructor runs in the child, so the next Claim must succeed without the
  // holder releasing anything.
  EXPECT_FALSE(RunningInstance::Claim(device, "Noctaris")) << "the child holds it while it lives";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / ".noctaris.instance.lock")) << "the stale file is left";
  EXPECT_TRUE(RunningInstance::Claim(device, "Noctaris"));
}

TEST(RunningInstance, ShowRequestsReachTheHolderOfTheSameMachineOnly) {
  TempFolder folder;
  const MachineRoot device = DeviceAt(folder.path() / "device");
  const MachineRoot otherDevice = DeviceAt(folder.path() / "other");
  EXPECT_FALSE(AskRunningInstanceToShow(device, "Noctaris")) << "nobody runs yet";

  auto holder = RunningInstance::Claim(device, "Noctaris");
  ASSERT_TRUE(holder);
  EXPECT_FALSE((*holder)->TakeShowRequest());
  // A holder on another device is not reached.
  EXPECT_FALSE(AskRunningInstanceToShow(otherDevice, "Noctaris"));
  EXPECT_TRUE(AskRunningInstanceToShow(device, "Noctaris"));
  EXPECT_TRUE(AskRunningInstanceToShow(device, "Noctaris"));
  EXPECT_TRUE((*holder)->TakeShowRequest()) << "two requests come to the front once";
  EXPECT_FALSE((*holder)->TakeShowRequest());

  holder.value.reset();
  EXPECT_FALSE(AskRunningInstanceToShow(device, "Noctaris")) << "the channel closes with its holder";
}

}  // namespace
}  // namespace platform
