#include "platform/system/batches_in_order.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

void MakeOnCallingThread(long long count, const MakeBatch& make, const TakeBatch& take) {
  std::string text;
  for (long long batch = 0; batch < count; ++batch) {
    text.clear();
    make(batch, text);
    take(text);
  }
}

// The batches between the makers and the caller: a ring of slots, batch n in slot n mod
// the ring's size, and a batch is only started once its slot has been taken.
class BatchRing {
 public:
  BatchRing(long long count, long long size, const MakeBatch& make) : count_(count), slots_(size), make_(make) {}

  // A maker thread's work: the next batch not yet started, whenever its slot is free.
  void MakeBatches() {
    // The texts go round between the makers, the slots and the caller and keep their room.
    std::string text;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        slotFree_.wait(lock, [&] { return Finished() || MayStart(); });
        if (Finished()) return;
      }
      MakeNext(text);
    }
  }

  // The caller's part: every batch in turn, or the first failure. While the batch it waits
  // for is not made, the caller makes the next one itself: it never waits for a thread
  // that has yet to get a core.
  void TakeBatches(const TakeBatch& take) {
    std::string text, own;
    for (long long batch = 0; batch < count_; ++batch) {
      for (;;) {
        std::unique_lock lock(mutex_);
        Slot& slot = SlotOf(batch);
        if (!slot.made && (Finished() || !MayStart())) batchMade_.wait(lock, [&] { return slot.made; });
        if (slot.made) {
          if (slot.failure) std::rethrow_exception(slot.failure);
          text.clear();
          slot.text.swap(text);
          slot.made = false;
          ++taken_;
          break;
        }
        lock.unlock();
        MakeNext(own);
      }
      slotFree_.notify_one();
      take(text);
    }
  }

  // Makers end after the batch they are making.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    slotFree_.notify_all();
  }

 private:
  struct Slot {
    bool made = false;
    std::string text;
    std::exception_ptr failure;
  };

  // Starts the next batch if its slot is free, makes it into `text` and leaves it in the slot
  // (or its failure); nothing when another thread was quicker.
  void MakeNext(std::string& text) {
    long long batch = 0;
    {
      std::lock_guard lock(mutex_);
      if (Finished() || !MayStart()) return;
      batch = started_++;
    }
    text.clear();
    std::exception_ptr failure;
    try {
      make_(batch, text);
    } catch (...) {
      failure = std::current_exception();
    }
    bool awaited = false;
    {
      std::lock_guard lock(mutex_);
      Slot& slot = SlotOf(batch);
      slot.text.swap(text);
      slot.failure = failure;
      slot.made = true;
      // The batches before this one are all started and end on their own; none after it is needed.
      if (failure) failed_ = true;
      awaited = batch == taken_;
    }
    // The caller only waits for the next batch in order: woken for that one alone.
    if (awaited) batchMade_.notify_one();
    if (failure) slotFree_.notify_all();
  }

  bool MayStart() const { return started_ < taken_ + Size(); }
  long long Size() const { return static_cast<long long>(slots_.size()); }
  Slot& SlotOf(long long batch) { return slots_[static_cast<std::size_t>(batch % Size())]; }
  bool Finished() const { return stopped_ || failed_ || started_ >= count_; }

  const long long count_;
  std::mutex mutex_;
  std::condition_variable slotFree_, batchMade_;
  // Guarded by mutex_.
  std::vector<Slot> slots_;
  long long started_ = 0, taken_ = 0;
  bool failed_ = false, stopped_ = false;
  const MakeBatch& make_;
};

}  // namespace

void MakeBatchesInOrder(long long count, const MakeBatch& make, const TakeBatch& take, unsigned threads) {
  if (threads == kThreadPerCore) threads = std::thread::hardware_concurrency();
  // The calling thread is one of them.
  const long long makers = std::min<long long>(threads, count);
  if (makers <= 1) return MakeOnCallingThread(count, make, take);

  BatchRing ring(count, kBatchesAheadPerThread * makers, make);
  std::vector<std::thread> helpers;
  // Declared after the ring and the threads: ends every thread however this returns, before they go.
  struct Joiner {
    BatchRing& ring;
    std::vector<std::thread>& helpers;
    ~Joiner() {
      ring.Stop();
      for (std::thread& thread : helpers) thread.join();
    }
  } joiner{ring, helpers};
  helpers.reserve(static_cast<std::size_t>(makers - 1));
  for (long long i = 1; i < makers; ++i) {
    try {
      helpers.emplace_back([&ring] { ring.MakeBatches(); });
    } catch (const std::system_error&) {
      break;  // the caller and the threads already running make every batch
    }
  }
  ring.TakeBatches(take);
}

}  // namespace platform
