#pragma once
// Colours as floats nominally in 0..1; nothing clamps them.
#include "engine/core/mathf.hpp"
#include "engine/core/vector.hpp"

/// A colour as r, g, b, a floats nominally in 0..1; nothing clamps them.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    /// From 8-bit channels, the way art tools write colours.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }
    static constexpr Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    /// Component-wise, alpha included, `t` clamped to [0, 1].
    [[nodiscard]] static constexpr Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return LerpUnclamped(x, y, t);
    }
    [[nodiscard]] static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    /// Hue in [0, 1), saturation and value. V is the largest channel; S is 0 when V is 0. The hue
    /// follows blue only when blue is strictly the largest, then green when strictly above red.
    static void RGBToHSV(Color c, float& h, float& s, float& v);
    /// Builds a colour from hue, saturation and value, unclamped, with alpha 1. The hue wraps around
    /// the turn (1.25 reads as 0.25); a hue that is not finite gives the grey of `v`.
    [[nodiscard]] static Color HSVToRGB(float h, float s, float v);
    [[nodiscard]] constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    [[nodiscard]] constexpr float maxColorComponent() const {
        float m = r > g ? r : g;
        return m > b ? m : b;
    }
};
constexpr Color operator*(float s, Color c) { return c * s; }
