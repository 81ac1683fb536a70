#include "platform/system/waits_together.h"

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {
namespace {

// More waits than this at once gain nothing more from the disk.
constexpr std::size_t kMostWorkers = 16;
// A worker only waits for the disk and words a failure: a small stack is plenty, and idle
// workers hold little of the address space.
constexpr std::size_t kWorkerStackBytes = std::size_t{256} << 10;

struct Batch {
  const std::function<void(std::size_t)>& call;
  std::size_t unfinished;
};

struct Task {
  Batch* batch;
  std::size_t index;
};

// This code may be part of a library loaded at run time (the device loader, a file filter). Its
// workers wait in it until the process ends, so it must stay loaded when the library is closed.
void KeepThisCodeLoaded() {
  Dl_info self{};
  if (::dladdr(reinterpret_cast<void*>(&KeepThisCodeLoaded), &self) != 0 && self.dli_fname != nullptr)
    ::dlopen(self.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

class Workers {
 public:
  pid_t Owner() const { return owner_; }

  void CallTogether(std::size_t count, const std::function<void(std::size_t)>& call) {
    Batch batch{call, count};
    {
      std::lock_guard lock(mutex_);
      for (std::size_t i = 1; i < count; ++i) queue_.push_back(Task{&batch, i});
      Hire();
    }
    wake_.notify_all();
    if (count != 0) Finish(Task{&batch, 0});
    std::unique_lock lock(mutex_);
    while (batch.unfinished != 0) {
      // With no worker to be had, the calling thread makes the calls itself, one after another.
      if (workers_ == 0 && !queue_.empty()) {
        const Task task = queue_.front();
        queue_.pop_front();
        lock.unlock();
        Finish(task);
        lock.lock();
        continue;
      }
      done_.wait(lock);
    }
  }

 private:
  // Starts workers until every queued call has an idle one, as far as threads can be had.
  void Hire() {
    if (idle_ < queue_.size() && workers_ == 0) KeepThisCodeLoaded();
    while (idle_ < queue_.size() && workers_ < kMostWorkers) {
      if (!StartWorker()) return;
      ++workers_;
      ++idle_;
    }
  }

  bool StartWorker() {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) return false;
    ::pthread_attr_setstacksize(&attributes, kWorkerStackBytes);
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t worker;
    const bool started = ::pthread_create(&worker, &attributes, &Workers::Serving, this) == 0;
    ::pthread_attr_destroy(&attributes);
    return started;
  }

  static void* Serving(void* workers) {
    static_cast<Workers*>(workers)->Serve();
    return nullptr;
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return !queue_.empty(); });
      const Task task = queue_.front();
      queue_.pop_front();
      --idle_;
      lock.unlock();
      task.batch->call(task.index);
      lock.lock();
      // Idle again before the batch is seen finished, so that the next batch finds this worker.
      ++idle_;
      Finished(task);
    }
  }

  void Finish(const Task& task) {
    task.batch->call(task.index);
    std::lock_guard lock(mutex_);
    Finished(task);
  }

  void Finished(const Task& task) {
    if (--task.batch->unfinished == 0) done_.notify_all();
  }

  const pid_t owner_ = ::getpid();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Task> queue_;
  std::size_t workers_ = 0;
  std::size_t idle_ = 0;
};

std::atomic<Workers*> theWorkers{nullptr};

// The process's workers, never destroyed (they wait for work until the process ends). A child
// made by fork has none of its parent's threads, so it starts a set of its own.
Workers& TheWorkers() {
  Workers* workers = theWorkers.load();
  if (workers != nullptr && workers->Owner() == ::getpid()) return *workers;
  Workers* fresh = new Workers;
  if (theWorkers.compare_exchange_strong(workers, fresh)) return *fresh;
  delete fresh;  // another thread made them first
  return *workers;
}

}  // namespace

void CallTogether(std::size_t count, const std::function<void(std::size_t)>& call) {
  // One call or none needs no other thread, nor the workers' record: code in a library that is
  // unloaded again then leaves nothing behind.
  if (count <= 1) {
    if (count == 1) call(0);
    return;
  }
  TheWorkers().CallTogether(count, call);
}

}  // namespace platform
