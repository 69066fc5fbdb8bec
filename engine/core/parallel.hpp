#pragma once
// Parallel::For: splits [0, n) into contiguous chunks and runs them on a small pool of worker
// threads and the caller, returning when every chunk is done. The chunks depend only on n and the
// pool's size, so a caller whose chunks write only what they own, and that merges per-chunk results
// in chunk order, gets the same result as a plain loop. Where threads are not available (a web
// build without them) the chunks run one after another on the caller.
#include <cstddef>
#include <functional>

namespace Parallel {

/// Threads that take part, the caller included; 1 without threads.
int ThreadCount();
/// Lets at most `n` threads (the caller included, at least 1) take part from the next For on, up
/// to what the pool has: a benchmark compares one thread with all of them.
void SetThreadCount(int n);
/// How many chunks For makes of n items, each at least minChunk long (at least 1 chunk).
std::size_t ChunkCount(std::size_t n, std::size_t minChunk);
/// Runs fn(begin, end, chunk) for every chunk of [0, n). A call from inside a chunk runs its
/// chunks on the calling thread. The first exception a chunk throws is rethrown here once all
/// chunks have finished.
void For(std::size_t n, std::size_t minChunk,
         const std::function<void(std::size_t begin, std::size_t end, std::size_t chunk)>& fn);

}  // namespace Parallel
