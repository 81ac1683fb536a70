#pragma once
// Output cut into numbered batches that can be made apart from each other but must come out
// as one stream in their order: made on several threads, handed on one at a time in order,
// with only a few batches per thread held at once however long the stream.
#include <functional>
#include <string>

namespace platform {

// As many threads as the machine has cores.
inline constexpr unsigned kThreadPerCore = 0;

// Batches a thread may make ahead of the one the caller waits for: enough that no thread
// waits on another's slow batch; few, as each slot's text is memory first touched in every
// call (for a short table that costs more than a thread waiting now and then).
inline constexpr long long kBatchesAheadPerThread = 2;

using MakeBatch = std::function<void(long long batch, std::string& text)>;
using TakeBatch = std::function<void(const std::string& text)>;

// Calls `make(batch, text)` for the batches 0 .. count - 1, each with an empty `text` to fill,
// and `take(text)` with each batch's text, batch 0 first. With more than one thread (never
// more than batches), `make` runs on the calling thread and on threads of its own, so
// whatever it changes must be its own; `take` always runs on the calling thread, and at most
// kBatchesAheadPerThread batches a thread are made and not yet taken. With one thread, or on
// a machine that does not tell its cores, both run on the calling thread alone; so they do
// where no thread can be started.
// An exception from `make` reaches the caller once the batches before it are taken, one from
// `take` at once; every thread has ended before this returns or throws.
void MakeBatchesInOrder(long long count, const MakeBatch& make, const TakeBatch& take,
                        unsigned threads = kThreadPerCore);

}  // namespace platform
