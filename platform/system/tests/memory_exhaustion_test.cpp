#include "platform/system/memory_exhaustion.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

using platform::RunWithinMemory;

int ThrowsBadAlloc() { throw std::bad_alloc(); }

// A failed allocation that meets a function which may not throw: the runtime terminates.
void AllocatesWithoutThrowing() noexcept { ThrowsBadAlloc(); }

TEST(RunWithinMemory, AFailedAllocationEndsTheProgramWithStatusOneAndTheMessage) {
  // The program under test starts afresh: threads kept by earlier tests (disk flushes) would
  // otherwise be in the forked copy, and a leak checker there says so on the error output.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(RunWithinMemory("probe", ThrowsBadAlloc)), testing::ExitedWithCode(1),
              "^probe: Not enough memory\n$");
  EXPECT_EXIT(std::exit(RunWithinMemory("probe", [] {
                AllocatesWithoutThrowing();
                return 0;
              })),
              testing::ExitedWithCode(1), "^probe: Not enough memory\n$");
}

TEST(RunWithinMemory, OtherwiseTheBodysStatusAndOtherFailuresAreKept) {
  EXPECT_EQ(RunWithinMemory("probe", [] { return 7; }), 7);
  EXPECT_THROW(RunWithinMemory("probe", []() -> int { throw std::runtime_error("not memory"); }), std::runtime_error);
}

}  // namespace
