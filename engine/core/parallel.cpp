/*
 * Runs a chunked loop on the calling thread and a set of workers that start at the first use of
 * the pool. For describes the loop in a Job on its own stack; Pool::Run publishes that job under
 * the mutex, and each participating thread claims chunk numbers from the job's atomic counter
 * until they run out. Run returns only once the chunks are finished and no worker still holds the
 * job, because the Job dies with For's frame.
 */
#include "engine/core/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Parallel {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
// Enough to hide memory latency on a phone or a desktop; more threads mostly wait for memory.
constexpr unsigned kMaxThreads = 8;

// Set while this thread runs chunks, so that a nested For stays inline. A worker that waited in
// Run would wait for its own busy_ count to drop.
thread_local bool insideChunk = false;
std::atomic<int> threadLimit{static_cast<int>(kMaxThreads)};

struct Job {
    std::size_t n = 0;
    std::size_t chunks = 0;
    int threads = 1;  // how many may take part
    const std::function<void(std::size_t, std::size_t, std::size_t)>* fn = nullptr;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::exception_ptr error;
    std::mutex errorMutex;
};

void RunChunks(Job& job) {
    insideChunk = true;
    // Neighbouring chunks share a bound, so nothing is skipped or repeated: n = 10 in 4 chunks
    // gives bounds 0, 2, 5, 7, 10.
    for (std::size_t k; (k = job.next.fetch_add(1)) < job.chunks;) {
        try {
            (*job.fn)(k * job.n / job.chunks, (k + 1) * job.n / job.chunks, k);
        } catch (...) {
            std::lock_guard lock(job.errorMutex);
            if (!job.error) job.error = std::current_exception();
        }
        // Counted even after a throw, or Run would wait forever. The release pairs with the
        // acquire in Run, which makes the chunk's writes visible to the caller.
        job.done.fetch_add(1, std::memory_order_release);
    }
    insideChunk = false;
}

class Pool {
  public:
    Pool() {
        const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
        // The caller is one of the threads: 12 hardware threads give 7 workers, a single one gives
        // none.
        const unsigned extra = kThreads ? std::min(hw, kMaxThreads) - 1 : 0;
        for (unsigned i = 0; i < extra; ++i) workers_.emplace_back([this, i] { Work(static_cast<int>(i) + 1); });
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : workers_) t.join();
    }
    [[nodiscard]] int Threads() const {
        return std::min(static_cast<int>(workers_.size()) + 1, threadLimit.load(std::memory_order_relaxed));
    }

    void Run(Job& job) {
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            ++generation_;
        }
        wake_.notify_all();
        RunChunks(job);
        // Wait for the chunks others took, then for every worker to let go of the job.
        std::unique_lock lock(mutex_);
        // A worker that found no chunk left may still be reading job.next, so the done count alone
        // is not enough.
        idle_.wait(lock,
                   [&] { return job.done.load(std::memory_order_acquire) == job.chunks && busy_ == 0; });
        job_ = nullptr;
    }

  private:
    // `place`: 1 for the first worker; the caller is 0.
    void Work(int place) {
        unsigned long long seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            // job_ stays set while a job runs; the generation keeps a worker from taking the same
            // job twice.
            wake_.wait(lock, [&] { return stopping_ || (job_ && generation_ != seen); });
            if (stopping_) return;
            seen = generation_;
            Job* job = job_;
            if (place >= job->threads) continue;  // left out by SetThreadCount
            // Raised under the same lock that read job_, so Run cannot return in between.
            ++busy_;
            lock.unlock();
            RunChunks(*job);
            lock.lock();
            --busy_;
            idle_.notify_all();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Job* job_ = nullptr;
    unsigned long long generation_ = 0;
    int busy_ = 0;
    bool stopping_ = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

int ThreadCount() { return ThePool().Threads(); }

void SetThreadCount(int n) { threadLimit.store(std::max(1, n), std::memory_order_relaxed); }

std::size_t ChunkCount(std::size_t n, std::size_t minChunk) {
    // 1000 items with minChunk 300 give 3 chunks; a minChunk of 0 counts as 1.
    const std::size_t most = std::max<std::size_t>(1, n / std::max<std::size_t>(1, minChunk));
    if (most == 1) return 1;  // small work never starts the pool
    return std::min<std::size_t>(most, static_cast<std::size_t>(ThreadCount()) * 4);
}

void For(std::size_t n, std::size_t minChunk,
         const std::function<void(std::size_t, std::size_t, std::size_t)>& fn) {
    if (n == 0) return;
    Job job;
    job.n = n;
    job.chunks = ChunkCount(n, minChunk);
    job.fn = &fn;
    job.threads = ThreadCount();
    if (job.chunks == 1 || insideChunk || job.threads == 1) {
        // RunChunks clears the flag at its end; restoring it keeps later nested calls in the same
        // outer chunk inline.
        const bool outer = insideChunk;
        RunChunks(job);
        insideChunk = outer;
    } else {
        ThePool().Run(job);
    }
    if (job.error) std::rethrow_exception(job.error);
}

}  // namespace Parallel
