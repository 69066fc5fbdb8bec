#pragma once
// The arithmetic that the formula tree and its flattened form share, so that both give the same
// value bit for bit.
#include <cmath>

namespace KorvelUtils::detail {

/// Squares are common in formulas; x*x is the correctly rounded square that pow gives, only faster.
inline float Pow(float a, float b) { return b == 2.0f ? a * a : std::pow(a, b); }
/// One step of the min fold: a later value replaces the current one only when strictly smaller,
/// so a NaN never does.
inline float FoldMin(float current, float v) { return v < current ? v : current; }
/// One step of the max fold: only a strictly larger value replaces the current one.
inline float FoldMax(float current, float v) { return v > current ? v : current; }

}  // namespace KorvelUtils::detail
