#pragma once
// Rotations as quaternions (x, y, z, w). Euler angles turn about Z, then X, then Y, and read back
// in [0, 360).
#include "engine/core/vector.hpp"

/// A rotation as a quaternion (x, y, z, w); identity is (0, 0, 0, 1).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    constexpr bool operator==(const Quaternion&) const = default;
    /// Hamilton product: the rotation `o` followed by this one.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// Rotates a vector with the general formula (no shortcuts, so infinities propagate as NaN).
    constexpr Vector3 operator*(Vector3 p) const {
        float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
        float xx = x * x2, yy = y * y2, zz = z * z2;
        float xy = x * y2, xz = x * z2, yz = y * z2;
        float wx = w * x2, wy = w * y2, wz = w * z2;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }

    [[nodiscard]] static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static constexpr Quaternion Inverse(Quaternion q) {
        float n = Dot(q, q);
        if (n == 0.0f) return q;
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    [[nodiscard]] Quaternion normalized() const;
    [[nodiscard]] static Quaternion Normalize(Quaternion q) { return q.normalized(); }
    /// Rotation of `angle` degrees about `axis` (right-handed: +90 about z turns +x into +y).
    [[nodiscard]] static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Rotation from Euler angles in degrees: about Z, then X, then Y.
    [[nodiscard]] static Quaternion Euler(float ex, float ey, float ez);
    [[nodiscard]] static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    /// Euler angles in degrees, each in [0, 360).
    [[nodiscard]] Vector3 eulerAngles() const;
    /// Z along `forward`, Y as close to `up` as it can be; identity for a zero forward or one
    /// parallel to `up`.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// The shortest rotation that turns `from` into `to`.
    [[nodiscard]] static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Angle in degrees between two rotations.
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b);
    /// Normalised linear interpolation, `t` clamped to [0, 1].
    [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation, `t` not clamped; takes the short way round.
    [[nodiscard]] static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns `from` towards `to` by at most `maxDegrees`.
    [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    void ToAngleAxis(float& angle, Vector3& axis) const;
};
