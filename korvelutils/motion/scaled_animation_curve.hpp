#pragma once
#include <optional>

#include "engine/anim/animation_curve.hpp"

namespace KorvelUtils {

/// A curve whose output is stretched from [0, 1] to [min, max].
struct ScaledAnimationCurve {
    float min = 0;
    float max = 1;
    std::optional<AnimationCurve> animationCurve;

    [[nodiscard]] bool IsConfigured() const { return animationCurve.has_value(); }
    /// min + curve(f) * (max - min); the curve must be present.
    [[nodiscard]] float Evaluate(float f) const {
        return min + animationCurve.value().Evaluate(f) * (max - min);
    }
};

}  // namespace KorvelUtils
