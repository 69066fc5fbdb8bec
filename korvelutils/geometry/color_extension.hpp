#pragma once
// ColorExtension: value-first colour operations. HSV is read with the engine's conversion (hue in
// [0, 1), blue counts as largest only when strictly above both others, then green when strictly
// above red). Every HSV setter builds an unclamped colour with alpha 1; the channel setters keep
// the other channels, alpha included. Each `operation` is called once with the current value.
//
// Sections: HSV reading and setting; channels; blends; colour systems, distances, closest colour.
#include <concepts>
#include <functional>
#include <ranges>
#include <type_traits>

#include "engine/core/color.hpp"
#include "engine/core/mathf.hpp"
#include "korvelutils/geometry/color_system.hpp"

namespace KorvelUtils::ColorExtension {

template <typename F>
concept ChannelOperation = std::is_invocable_r_v<float, F&, float>;

// ---- HSV ----

[[nodiscard]] float GetHue(Color self);
[[nodiscard]] float GetSaturation(Color self);
[[nodiscard]] float GetValue(Color self);
/// (H, S, V).
[[nodiscard]] Vector3 GetHSV(Color self);
/// Built from (hue, S, V); alpha 1.
[[nodiscard]] Color WithHue(Color self, float hue);
/// Built from (H, saturation, V); alpha 1.
[[nodiscard]] Color WithSaturation(Color self, float saturation);
/// Built from (H, S, value); alpha 1.
[[nodiscard]] Color WithValue(Color self, float value);

template <ChannelOperation F>
[[nodiscard]] Color WithHue(Color self, F&& operation) {
    return WithHue(self, static_cast<float>(std::invoke(operation, GetHue(self))));
}
template <ChannelOperation F>
[[nodiscard]] Color WithSaturation(Color self, F&& operation) {
    return WithSaturation(self, static_cast<float>(std::invoke(operation, GetSaturation(self))));
}
template <ChannelOperation F>
[[nodiscard]] Color WithValue(Color self, F&& operation) {
    return WithValue(self, static_cast<float>(std::invoke(operation, GetValue(self))));
}

// ---- Channels (the other three stay) ----

[[nodiscard]] Color WithRed(Color self, float x);
[[nodiscard]] Color WithGreen(Color self, float x);
[[nodiscard]] Color WithBlue(Color self, float x);
[[nodiscard]] Color WithAlfa(Color self, float x);

template <ChannelOperation F>
[[nodiscard]] Color WithRed(Color self, F&& operation) {
    return WithRed(self, static_cast<float>(std::invoke(operation, self.r)));
}
template <ChannelOperation F>
[[nodiscard]] Color WithGreen(Color self, F&& operation) {
    return WithGreen(self, static_cast<float>(std::invoke(operation, self.g)));
}
template <ChannelOperation F>
[[nodiscard]] Color WithBlue(Color self, F&& operation) {
    return WithBlue(self, static_cast<float>(std::invoke(operation, self.b)));
}
template <ChannelOperation F>
[[nodiscard]] Color WithAlfa(Color self, F&& operation) {
    return WithAlfa(self, static_cast<float>(std::invoke(operation, self.a)));
}

// ---- Blends: x + (target - x) · clamp(lerp, 0, 1) ----

[[nodiscard]] Color WithLerpedHue(Color self, float targetHue, float lerp);
[[nodiscard]] Color WithLerpedSaturation(Color self, float targetSaturation, float lerp);
[[nodiscard]] Color WithLerpedValue(Color self, float targetValue, float lerp);
[[nodiscard]] Color WithLerpedRed(Color self, float targetRed, float lerp);
[[nodiscard]] Color WithLerpedGreen(Color self, float targetGreen, float lerp);
[[nodiscard]] Color WithLerpedBlue(Color self, float targetBlue, float lerp);
[[nodiscard]] Color WithLerpedAlfa(Color self, float targetAlfa, float lerp);
/// Channel by channel, alpha included, `lerp` clamped to [0, 1].
[[nodiscard]] Color LerpedTo(Color c1, Color c2, float lerp);

// ---- Colour systems ----

/// The colour as a 4D point of `colorSystem`; an unknown system gives (0, 0, 0, 0). In the HSL and
/// HCL systems black and the darker greys divide by zero and give infinite and NaN components.
[[nodiscard]] Vector4 ToColorSystemVector(Color self, ColorSystem colorSystem);
/// Euclidean distance between the two colours' points in `colorSystem`.
[[nodiscard]] float DistanceTo(Color c1, Color c2, ColorSystem colorSystem);

/// The earliest element of `list` nearest to `c` in `colorSystem`; elements at a NaN distance are
/// never chosen, and an empty list (or one of NaN distances only) gives (0, 0, 0, 0).
template <std::ranges::input_range L>
requires std::convertible_to<std::ranges::range_reference_t<L>, Color>
[[nodiscard]] Color ClosestColorIn(Color c, L&& list, ColorSystem colorSystem) {
    // The minimum-key walk of the list helpers, but starting from the all-zero colour: an engine
    // Color defaults to opaque black, and "nothing found" must not read as a real swatch.
    Color best = Color::clear();
    float bestKey = Mathf::MaxValue;
    for (auto&& element : list) {
        float k = DistanceTo(c, element, colorSystem);
        if (k < bestKey) {
            best = element;
            bestKey = k;
        }
    }
    return best;
}

}  // namespace KorvelUtils::ColorExtension
