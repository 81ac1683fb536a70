#include "platform/system/waits_together.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/system/tests/address_sanitizer_build.h"

namespace platform {
namespace {

// Calls that each wait until all of them have started: they can only return when they run side
// by side. A bound keeps a failure from hanging the test.
class Rendezvous {
 public:
  explicit Rendezvous(std::size_t expected) : expected_(expected) {}
  bool Meet() {
    std::unique_lock lock(mutex_);
    threads_.insert(::gettid());
    if (++arrived_ == expected_) met_.notify_all();
    return met_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_ >= expected_; });
  }
  std::set<pid_t> Threads() const { return threads_; }

 private:
  std::mutex mutex_;
  std::condition_variable met_;
  std::size_t expected_;
  std::size_t arrived_ = 0;
  std::set<pid_t> threads_;
};

TEST(CallTogether, EveryCallRunsOnceAndAllRunSideBySide) {
  for (std::size_t count : {0u, 1u, 2u, 7u, 40u}) {
    SCOPED_TRACE(count);
    Rendezvous rendezvous(std::min<std::size_t>(count, 8));
    std::vector<int> calls(count, 0);
    std::vector<bool> met(count, true);
    CallTogether(count, [&](std::size_t i) {
      ++calls[i];
      if (i < 8) met[i] = rendezvous.Meet();
    });
    EXPECT_EQ(calls, std::vector<int>(count, 1));
    EXPECT_EQ(met, std::vector<bool>(count, true));
  }
}

// The kernel's ids of the process's threads; a thread started later gets an id not seen before.
std::set<pid_t> ThreadsOfThisProcess() {
  std::set<pid_t> threads;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) threads.insert(std::stoi(entry.path().filename()));
  return threads;
}

TEST(CallTogether, ThreadsAreKeptForTheNextCalls) {
  for (int round = 0; round < 3; ++round) {
    const std::set<pid_t> before = ThreadsOfThisProcess();
    Rendezvous rendezvous(5);
    CallTogether(5, [&](std::size_t) { rendezvous.Meet(); });
    const std::set<pid_t> used = rendezvous.Threads();
    EXPECT_EQ(used.size(), 5u);
    if (round == 0) continue;
    for (pid_t thread : used) EXPECT_TRUE(before.count(thread)) << "round " << round << ": thread " << thread << " is new";
  }
}

// A child made by fork has none of the parent's threads; its calls still all run.
TEST(CallTogether, AForkedChildGetsWorkersOfItsOwn) {
  // That sanitizer's allocator may be taken mid-call by a thread at the fork, and then the
  // child's new threads wait on it for ever.
  if (kAddressSanitizerBuild) GTEST_SKIP() << "the sanitizer's allocator is not safe across a fork of a threaded process";
  CallTogether(3, [](std::size_t) {});
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(10);
    Rendezvous rendezvous(3);
    std::atomic<bool> met = true;
    CallTogether(3, [&](std::size_t) {
      if (!rendezvous.Meet()) met = false;
    });
    ::_exit(met ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
}  // namespace platform
