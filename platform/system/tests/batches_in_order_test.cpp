#include "platform/system/batches_in_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Later batches are made quicker than earlier ones, so that threads finish them out of order.
void MakeOutOfTurn(long long batch, std::string& text) {
  std::this_thread::sleep_for(std::chrono::microseconds(300 * ((7 - batch % 8) % 4)));
  text = std::to_string(batch) + ",";
}

std::string Numbers(long long count) {
  std::string numbers;
  for (long long batch = 0; batch < count; ++batch) numbers += std::to_string(batch) + ",";
  return numbers;
}

TEST(BatchesInOrder, TakenInOrderOnTheCallingThread) {
  const std::thread::id caller = std::this_thread::get_id();
  for (const unsigned threads : {1u, 2u, 3u, 8u, kThreadPerCore}) {
    for (const long long count : {0LL, 1LL, 5LL, 40LL}) {
      std::string taken;
      std::mutex makersGuard;
      std::set<std::thread::id> makers;
      MakeBatchesInOrder(
          count,
          [&](long long batch, std::string& text) {
            EXPECT_TRUE(text.empty());
            {
              const std::lock_guard lock(makersGuard);
              makers.insert(std::this_thread::get_id());
            }
            MakeOutOfTurn(batch, text);
          },
          [&](const std::string& text) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            taken += text;
          },
          threads);
      EXPECT_EQ(taken, Numbers(count)) << threads << " threads";
      // One thread, or one batch, is the calling thread's alone; more share the batches
      // between the calling thread and threads of their own, never more than asked for.
      const long long asked = threads == kThreadPerCore ? std::thread::hardware_concurrency() : threads;
      const long long most = std::max(1LL, std::min(asked, count));
      if (count > 0 && most == 1) {
        EXPECT_EQ(makers, std::set<std::thread::id>{caller}) << threads << " threads";
      }
      EXPECT_LE(static_cast<long long>(makers.size()), most) << threads << " threads, " << count;
    }
  }
}

// However slowly the batches are taken, only a few per thread are made ahead.
TEST(BatchesInOrder, FewBatchesMadeAhead) {
  for (const unsigned threads : {2u, 3u}) {
    std::atomic<long long> started = 0, taken = 0, mostAhead = 0;
    MakeBatchesInOrder(
        120,
        [&](long long batch, std::string& text) {
          const long long ahead = ++started - taken;
          long long most = mostAhead;
          while (ahead > most && !mostAhead.compare_exchange_weak(most, ahead)) {
          }
          text = std::to_string(batch);
        },
        [&](const std::string&) {
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          ++taken;
        },
        threads);
    EXPECT_EQ(taken, 120);
    // Those in their slots, and one started while the caller still takes the batch it freed.
    EXPECT_LE(mostAhead, kBatchesAheadPerThread * threads + 1) << threads << " threads";
  }
}

// A batch that cannot be made: the batches before it are taken, none after, and its
// exception reaches the caller.
TEST(BatchesInOrder, FailureOfABatchReachesTheCaller) {
  for (const unsigned threads : {1u, 2u, 4u}) {
    std::string taken;
    try {
      MakeBatchesInOrder(
          30,
          [&](long long batch, std::string& text) {
            if (batch == 7 || batch == 11) throw std::runtime_error("batch " + std::to_string(batch));
            MakeOutOfTurn(batch, text);
          },
          [&](const std::string& text) { taken += text; }, threads);
      ADD_FAILURE() << "no exception with " << threads << " threads";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "batch 7") << threads << " threads";
    }
    EXPECT_EQ(taken, Numbers(7)) << threads << " threads";
  }
}

TEST(BatchesInOrder, FailureToTakeEndsTheWork) {
  for (const unsigned threads : {1u, 2u, 4u}) {
    std::string taken;
    std::atomic<long long> made = 0;
    EXPECT_THROW(MakeBatchesInOrder(
                     1000,
                     [&](long long batch, std::string& text) {
                       ++made;
                       MakeOutOfTurn(batch, text);
                     },
                     [&](const std::string& text) {
                       if (text == "3,") throw std::length_error("full");
                       taken += text;
                     },
                     threads),
                 std::length_error);
    EXPECT_EQ(taken, Numbers(3));
    // The threads stopped with what they had started: no more than their slots beyond those taken.
    EXPECT_LE(made, 4 + kBatchesAheadPerThread * threads) << threads << " threads";
  }
}

}  // namespace
}  // namespace platform
