#pragma once
// Scalar helpers shared by the engine, the library and the game.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
/// Degrees per radian, the float nearest 180/pi (57.2957802). 180.0f / PI divides by a pi that is
/// already rounded up and lands one float step low, which leaves diagonals a hair off 45 degrees.
inline constexpr float Rad2Deg = static_cast<float>(180.0 / 3.14159265358979323846);
inline constexpr float Epsilon = 1.401298e-45f;
/// Largest finite single-precision value (3.4028235e38).
inline constexpr float MaxValue = std::numeric_limits<float>::max();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr int IntMax = std::numeric_limits<int>::max();
inline constexpr int IntMin = std::numeric_limits<int>::min();

[[nodiscard]] constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
[[nodiscard]] constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
[[nodiscard]] constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
/// Linear interpolation with `t` limited to [0, 1].
[[nodiscard]] constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
[[nodiscard]] constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where `v` lies between `a` and `b`, limited to [0, 1]; 0 when a equals b.
[[nodiscard]] constexpr float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
/// Moves `current` towards `target` by at most `maxDelta`, never past it.
[[nodiscard]] inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
[[nodiscard]] inline float Round(float v) { return std::nearbyint(v); }

// ---- Checked conversions and integer arithmetic ----
// A value that does not fit an int (NaN included) is rejected with std::out_of_range rather than
// wrapped or left undefined: a NaN from a square root must not become a 2^31-cell line.

[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowNotAnInt(const char* what) {
    throw std::out_of_range(std::string(what) + ": the result does not fit in an int");
}
/// A whole-number float as an int; NaN and values outside int are rejected.
[[nodiscard]] inline int WholeToInt(float whole, const char* what = "float to int") {
    // 2^31 is exact in float; the negated test also catches NaN.
    if (!(whole >= -2147483648.0f && whole < 2147483648.0f)) ThrowNotAnInt(what);
    return static_cast<int>(whole);
}
[[nodiscard]] inline int RoundToInt(float v) { return WholeToInt(std::nearbyint(v), "RoundToInt"); }
[[nodiscard]] inline int FloorToInt(float v) { return WholeToInt(std::floor(v), "FloorToInt"); }
[[nodiscard]] inline int CeilToInt(float v) { return WholeToInt(std::ceil(v), "CeilToInt"); }
/// A 64-bit result as an int, or rejected.
[[nodiscard]] constexpr int NarrowToInt(std::int64_t v, const char* what = "int arithmetic") {
    if (v < IntMin || v > IntMax) ThrowNotAnInt(what);
    return static_cast<int>(v);
}
// The overflow builtins compile to the plain instruction and one branch on its overflow flag.
[[nodiscard]] constexpr int AddChecked(int a, int b) {
    int r = 0;
    if (__builtin_add_overflow(a, b, &r)) ThrowNotAnInt("int addition");
    return r;
}
[[nodiscard]] constexpr int SubChecked(int a, int b) {
    int r = 0;
    if (__builtin_sub_overflow(a, b, &r)) ThrowNotAnInt("int subtraction");
    return r;
}
[[nodiscard]] constexpr int MulChecked(int a, int b) {
    int r = 0;
    if (__builtin_mul_overflow(a, b, &r)) ThrowNotAnInt("int multiplication");
    return r;
}
[[nodiscard]] constexpr int NegChecked(int a) { return SubChecked(0, a); }
[[nodiscard]] constexpr int AbsChecked(int a) { return a < 0 ? NegChecked(a) : a; }
[[nodiscard]] inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
/// Shortest signed difference between two angles in degrees, in [-180, 180].
[[nodiscard]] inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
[[nodiscard]] inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
[[nodiscard]] inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
[[nodiscard]] inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

}  // namespace Mathf
