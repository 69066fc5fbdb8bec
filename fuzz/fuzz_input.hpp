#pragma once
// Shared by the geometry fuzz targets: values drawn from the input with the extremes a game can
// produce (int limits, NaN, infinities, huge angles) made likely, and the one outcome that is
// allowed besides a result: a rejection by exception.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace FuzzInput {

/// Any int, with the limits and their neighbours often.
inline int AnyInt(FuzzedDataProvider& in) {
    static constexpr int kEdges[] = {0,           1,           -1,    INT_MAX, INT_MIN,
                                     INT_MAX - 1, INT_MIN + 1, 46340, 46341,   -46341};
    if (in.ConsumeBool()) return kEdges[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
    return in.ConsumeIntegral<int>();
}

/// An int near `base`, at most `reach` away, clamped to the int range.
inline int Near(FuzzedDataProvider& in, int base, int reach) {
    const std::int64_t v = std::int64_t{base} + in.ConsumeIntegralInRange<int>(-reach, reach);
    return static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v));
}

/// Any float: raw bits (NaN, infinities, subnormals) or a plain value.
inline float AnyFloat(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
        case 1:
            return in.ConsumeFloatingPointInRange<float>(-1000.0f, 1000.0f);
        case 2:
            return static_cast<float>(in.ConsumeIntegralInRange<int>(-720, 720));
        default:
            return in.ConsumeFloatingPoint<float>();
    }
}

/// Runs `f`; a rejection (std::logic_error: out_of_range, invalid_argument) is a valid outcome.
template <typename F>
void Rejectable(F&& f) {
    try {
        f();
    } catch (const std::logic_error&) {
    }
}

/// Stops the run when a stated property fails.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace FuzzInput
