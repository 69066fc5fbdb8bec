// Frame times in a histogram of fixed size: the median and p99 it gives stay within half a percent
// of the exact figures, whatever the spread and however many frames.
#include "content/app/frame_time_histogram.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <type_traits>
#include <vector>

namespace {

double Exact(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

TEST(FrameTimeHistogramTest, MedianAndP99StayWithinHalfAPercentOfTheExactFigures) {
    std::mt19937 rng(9);
    std::lognormal_distribution<double> typical(std::log(4.0), 0.6);
    std::vector<double> samples;
    FrameTimeHistogram h;
    for (int i = 0; i < 200000; ++i) {
        // Mostly a few milliseconds, with the odd stall of a second or more.
        const double ms = i % 1000 == 0 ? 1500.0 + i / 1000 : typical(rng);
        samples.push_back(ms);
        h.Add(ms);
    }
    EXPECT_EQ(h.Count(), samples.size());
    for (double q : {0.0, 0.5, 0.9, 0.99, 0.999, 1.0})
        EXPECT_NEAR(h.Percentile(q), Exact(samples, q), Exact(samples, q) * 0.005) << q;
}

TEST(FrameTimeHistogramTest, EdgesEmptyOneSampleAndValuesOutsideTheBuckets) {
    FrameTimeHistogram h;
    EXPECT_EQ(h.Percentile(0.5), 0);
    h.Add(3.25);
    EXPECT_EQ(h.Percentile(0.5), 3.25) << "a single frame is given exactly";
    h.Add(std::nan(""));
    h.Add(-1);
    h.Add(1e12);  // beyond the last bucket: still counted, the top is the largest seen
    EXPECT_EQ(h.Count(), 4u);
    EXPECT_EQ(h.Percentile(0), 0);
    EXPECT_EQ(h.Percentile(1), 1e12);
    // Its size is fixed: a run of any length holds the same memory.
    static_assert(std::is_trivially_copyable_v<FrameTimeHistogram>);
}

}  // namespace
