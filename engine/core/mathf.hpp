#pragma once
// Scalar helpers shared by the engine, the library and the game.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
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
[[nodiscard]] inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
[[nodiscard]] inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
[[nodiscard]] inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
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
