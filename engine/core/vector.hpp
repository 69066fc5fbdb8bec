#pragma once
// Engine value types: 2D, 3D and 4D float vectors and 2D, 3D integer vectors.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/mathf.hpp"

struct Vector3;

/// A 2D vector of floats, with the arithmetic the library needs.
struct Vector2 {
    float x = 0, y = 0;

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    /// Exact component-wise equality (what list operations compare with).
    constexpr bool operator==(const Vector2&) const = default;
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }

    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Divided by its length when the length exceeds 1e-5, else the zero vector.
    [[nodiscard]] Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    [[nodiscard]] static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    [[nodiscard]] static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    [[nodiscard]] static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
        Vector2 d = target - cur;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    /// The vector turned 90 degrees counter-clockwise: (-y, x).
    [[nodiscard]] static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    [[nodiscard]] static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    [[nodiscard]] static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    [[nodiscard]] static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    [[nodiscard]] static float Angle(Vector2 a, Vector2 b);
    [[nodiscard]] static float SignedAngle(Vector2 a, Vector2 b);
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

/// A 3D vector of floats, with the arithmetic the library needs.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: 2D to 3D is lossless
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT: drops z, as 2D code expects

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Divided by its length when the length exceeds 1e-5, else the zero vector.
    [[nodiscard]] Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    [[nodiscard]] static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    [[nodiscard]] static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = Mathf::Clamp01(t);
        return LerpUnclamped(a, b, t);
    }
    [[nodiscard]] static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    [[nodiscard]] static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    [[nodiscard]] static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    [[nodiscard]] static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    [[nodiscard]] static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < Mathf::Epsilon) return zero();
        return onNormal * (Dot(v, onNormal) / sq);
    }
    [[nodiscard]] static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        return v - Project(v, planeNormal);
    }
    [[nodiscard]] static Vector3 Reflect(Vector3 dir, Vector3 normal) {
        return dir - normal * (2.0f * Dot(dir, normal));
    }
    /// Unsigned angle in degrees: sqrt(|a|^2 |b|^2) below 1e-15 gives 0; arccos is taken in double
    /// on the clamped single-precision cosine and rounded back to float before the degree conversion.
    [[nodiscard]] static float Angle(Vector3 a, Vector3 b);
    /// Unsigned angle, negative when the turn from a to b about `axis` is clockwise.
    [[nodiscard]] static float SignedAngle(Vector3 a, Vector3 b, Vector3 axis);
    /// Equal within the engine's vector tolerance: the length of the difference at most 1e-5.
    [[nodiscard]] static bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() <= 1e-5f; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

/// A 4D vector of floats (x, y, z, w).
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr bool operator==(const Vector4&) const = default;
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    [[nodiscard]] Vector4 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector4{};
    }
    [[nodiscard]] static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    [[nodiscard]] static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
};
constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

/// A 2D vector of ints; as a grid cell, x to the right and y up.
struct Vector2Int {
    int x = 0, y = 0;
    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    /// a + b, rejected (std::out_of_range) when a component leaves int: for cells a caller hands in.
    [[nodiscard]] static constexpr Vector2Int SumChecked(Vector2Int a, Vector2Int b) {
        return {Mathf::AddChecked(a.x, b.x), Mathf::AddChecked(a.y, b.y)};
    }
    /// -v, rejected when a component is INT_MIN.
    [[nodiscard]] static constexpr Vector2Int NegatedChecked(Vector2Int v) {
        return {Mathf::NegChecked(v.x), Mathf::NegChecked(v.y)};
    }
    constexpr Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2Int&) const = default;
    constexpr auto operator<=>(const Vector2Int&) const = default;
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }  // NOLINT
    /// x² + y², rejected when it does not fit an int (from a length of about 46,341 on).
    [[nodiscard]] constexpr int sqrMagnitude() const {
        const std::uint64_t sqr = SqrMagnitude64();
        if (sqr > static_cast<std::uint64_t>(Mathf::IntMax)) Mathf::ThrowNotAnInt("Vector2Int::sqrMagnitude");
        return static_cast<int>(sqr);
    }
    /// x² + y² exactly, for every pair of ints (up to 2^63, so unsigned).
    [[nodiscard]] constexpr std::uint64_t SqrMagnitude64() const {
        return static_cast<std::uint64_t>(std::int64_t{x} * x) +
               static_cast<std::uint64_t>(std::int64_t{y} * y);
    }
    /// The single-precision length: the exact squared length rounded to float, then its root.
    [[nodiscard]] float magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude64())); }
};

/// A 3D vector of ints.
struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    /// a + b, rejected (std::out_of_range) when a component leaves int.
    [[nodiscard]] static constexpr Vector3Int SumChecked(Vector3Int a, Vector3Int b) {
        return {Mathf::AddChecked(a.x, b.x), Mathf::AddChecked(a.y, b.y), Mathf::AddChecked(a.z, b.z)};
    }
    constexpr bool operator==(const Vector3Int&) const = default;
    constexpr auto operator<=>(const Vector3Int&) const = default;
    constexpr operator Vector3() const {  // NOLINT
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

// Hashes so that vectors can key hash maps (graph searches over grid cells, for one).
template <>
struct std::hash<Vector2Int> {
    std::size_t operator()(const Vector2Int& v) const noexcept {
        return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
template <>
struct std::hash<Vector3Int> {
    std::size_t operator()(const Vector3Int& v) const noexcept {
        std::size_t h = std::hash<int>{}(v.x);
        h = h * 1000003u ^ std::hash<int>{}(v.y);
        return h * 1000003u ^ std::hash<int>{}(v.z);
    }
};
template <>
struct std::hash<Vector2> {
    std::size_t operator()(const Vector2& v) const noexcept {
        return std::hash<float>{}(v.x) * 1000003u ^ std::hash<float>{}(v.y);
    }
};
template <>
struct std::hash<Vector3> {
    std::size_t operator()(const Vector3& v) const noexcept {
        std::size_t h = std::hash<float>{}(v.x);
        h = h * 1000003u ^ std::hash<float>{}(v.y);
        return h * 1000003u ^ std::hash<float>{}(v.z);
    }
};
