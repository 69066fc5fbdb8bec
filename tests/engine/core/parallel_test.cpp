// Parallel::For: every index once, in contiguous chunks that come in order, the same chunks for
// the same size, errors brought back to the caller, calls from inside a chunk kept inline, and a
// limit on the threads that take part.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/parallel.hpp"

namespace {

// Checks the chunked loop through its visible effects: each test passes a lambda that records
// which ranges, threads or counts it saw, and compares the record once the call has returned.
// Chunk counts come from the same size and grain pair as the loop itself, so the expected numbers
// follow the split. The thread limit outlives a single call, so the last test puts it back.
TEST(ParallelTest, EveryIndexOnceInContiguousOrderedChunks) {
    for (std::size_t n : {std::size_t{1}, std::size_t{7}, std::size_t{5000}, std::size_t{100003}}) {
        const std::size_t chunks = Parallel::ChunkCount(n, 256);
        std::vector<int> hits(n, 0);
        std::vector<std::pair<std::size_t, std::size_t>> ranges(chunks, {0, 0});
        Parallel::For(n, 256, [&](std::size_t begin, std::size_t end, std::size_t chunk) {
            // Needs no lock, as each chunk writes its own slot and its own indices.
            ranges[chunk] = {begin, end};
            for (std::size_t i = begin; i < end; ++i) ++hits[i];
        });
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(hits[i], 1) << n << " " << i;
        EXPECT_EQ(ranges.front().first, 0u);
        EXPECT_EQ(ranges.back().second, n);
        for (std::size_t k = 1; k < chunks; ++k) EXPECT_EQ(ranges[k].first, ranges[k - 1].second);
        // A chunk averages at least 256 indices unless there is only one: 5000 allows at most 19
        // chunks, 7 just one.
        EXPECT_LE(chunks, std::max<std::size_t>(1, n / 256));
    }
    Parallel::For(0, 1, [](std::size_t, std::size_t, std::size_t) { FAIL() << "nothing to run"; });
}

TEST(ParallelTest, TheFirstErrorComesBackAfterEveryChunkRan) {
    std::atomic<int> ran{0};
    const std::size_t chunks = Parallel::ChunkCount(10000, 100);
    EXPECT_THROW(Parallel::For(10000, 100,
                               [&](std::size_t begin, std::size_t, std::size_t) {
                                   // Counted before the throw, so the failing chunk is in the
                                   // total too.
                                   ++ran;
                                   if (begin == 0) throw std::runtime_error("chunk failed");
                               }),
                 std::runtime_error);
    EXPECT_EQ(ran.load(), static_cast<int>(chunks));
    // The pool is still usable afterwards.
    std::atomic<std::size_t> sum{0};
    Parallel::For(1000, 10, [&](std::size_t b, std::size_t e, std::size_t) { sum += e - b; });
    EXPECT_EQ(sum.load(), 1000u);
}

TEST(ParallelTest, ACallFromInsideAChunkRunsOnItsThread) {
    std::atomic<int> inlineCalls{0};
    Parallel::For(4096, 64, [&](std::size_t, std::size_t, std::size_t) {
        const auto self = std::this_thread::get_id();
        bool same = true;
        Parallel::For(512, 8, [&](std::size_t, std::size_t, std::size_t) {
            // A plain bool is enough only while the inner chunks stay on this one thread.
            same = same && std::this_thread::get_id() == self;
        });
        if (same) ++inlineCalls;
    });
    EXPECT_EQ(inlineCalls.load(), static_cast<int>(Parallel::ChunkCount(4096, 64)));
}

TEST(ParallelTest, AThreadLimitKeepsTheOthersOut) {
    const int all = Parallel::ThreadCount();
    for (int limit : {1, 2}) {
        Parallel::SetThreadCount(limit);
        // With a single thread available, a limit of 2 still reports 1.
        EXPECT_EQ(Parallel::ThreadCount(), std::min(limit, all));
        std::mutex m;
        std::vector<std::thread::id> seen;
        std::atomic<std::size_t> sum{0};
        Parallel::For(1 << 16, 64, [&](std::size_t b, std::size_t e, std::size_t) {
            sum += e - b;
            std::lock_guard lock(m);
            // Each thread is listed once, however many chunks it takes; the lock guards both the
            // search and the insertion.
            if (std::find(seen.begin(), seen.end(), std::this_thread::get_id()) == seen.end())
                seen.push_back(std::this_thread::get_id());
        });
        EXPECT_EQ(sum.load(), std::size_t{1} << 16);
        // An upper bound only, since a permitted thread may find no chunk left to take.
        EXPECT_LE(static_cast<int>(seen.size()), limit);
    }
    Parallel::SetThreadCount(0);  // below one counts as one
    EXPECT_EQ(Parallel::ThreadCount(), 1);
    Parallel::SetThreadCount(all);
    EXPECT_EQ(Parallel::ThreadCount(), all);
}

}  // namespace
