/*
 * Sorts frame times into buckets whose bounds grow by a constant factor, and answers percentiles
 * by walking the counts upwards, with the exact minimum and maximum kept beside them.
 */
#include "content/app/frame_time_histogram.hpp"

#include <algorithm>
#include <cmath>

namespace {
const double kLogGrowth = std::log(FrameTimeHistogram::kGrowth);
}

void FrameTimeHistogram::Add(double ms) noexcept {
    if (!(ms > 0)) ms = 0;
    int bucket = 0;
    // 16.7 ms gives log(16700) / log(1.01) = 977.2, so bucket 978; the 1 leaves slot 0 to shorter
    // times.
    if (ms >= kLowestMs)
        bucket = 1 + std::min(kBuckets - 1, static_cast<int>(std::log(ms / kLowestMs) / kLogGrowth));
    ++buckets_[static_cast<std::size_t>(bucket)];
    min_ = count_ == 0 ? ms : std::min(min_, ms);
    max_ = count_ == 0 ? ms : std::max(max_, ms);
    ++count_;
}

double FrameTimeHistogram::Percentile(double q) const noexcept {
    if (count_ == 0) return 0;
    const auto rank =
        static_cast<std::uint64_t>(std::clamp(q, 0.0, 1.0) * static_cast<double>(count_ - 1) + 0.5);
    // The ends are kept exactly.
    if (rank == 0) return min_;
    if (rank == count_ - 1) return max_;
    std::uint64_t seen = 0;
    for (int b = 0; b <= kBuckets; ++b) {
        seen += buckets_[static_cast<std::size_t>(b)];
        // `rank` counts from 0, so its bucket is the first whose running total exceeds it.
        if (seen <= rank) continue;
        if (b == 0) return min_;
        // The bucket's middle on the log scale.
        const double middle = kLowestMs * std::pow(kGrowth, b - 1 + 0.5);
        return std::clamp(middle, min_, max_);
    }
    return max_;
}
