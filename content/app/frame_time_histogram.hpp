#pragma once
// Frame times kept as a histogram of fixed size, so that a run of any length holds the same memory
// and still gives its median and 99th percentile (to within half a percent).
#include <array>
#include <cstdint>

class FrameTimeHistogram {
  public:
    /// Adds one frame's time in milliseconds (negative and NaN count as 0).
    void Add(double ms) noexcept;
    /// The time at fraction `q` of the frames (0.5 median, 0.99 p99), nearest rank; 0 when empty.
    [[nodiscard]] double Percentile(double q) const noexcept;
    [[nodiscard]] std::uint64_t Count() const noexcept { return count_; }

    /// Buckets grow by 1% from 1 microsecond; the last one holds everything from about 53 minutes on.
    static constexpr double kLowestMs = 0.001;
    static constexpr double kGrowth = 1.01;
    static constexpr int kBuckets = 2200;

  private:
    std::array<std::uint64_t, kBuckets + 1> buckets_{};  // [0]: below kLowestMs
    std::uint64_t count_ = 0;
    double min_ = 0, max_ = 0;
};
