#pragma once
// FloatModifier: transforms one value by formula (x is the input), by snapping to a whole number,
// or by a curve. Timers and springs run their outputs through lists of these.
#include <memory>
#include <optional>
#include <string>

#include "korvelutils/motion/scaled_animation_curve.hpp"
#include "korvelutils/values/compiled_formula.hpp"
#include "korvelutils/values/float_operator.hpp"

namespace KorvelUtils {

/// Transforms one value by formula (x is the input), by snapping to a whole number, or by a curve.
struct FloatModifier {
    enum class Type { AnimationCurve = 0, Calculator = 1, SnapToInt = 2 };

    Type type = Type::AnimationCurve;
    ScaledAnimationCurve scaledAnimationCurve;
    std::string formula;
    float treshold = 0.01f;

    [[nodiscard]] bool IsAnimationCurve() const { return type == Type::AnimationCurve; }
    [[nodiscard]] bool IsCalculator() const { return type == Type::Calculator; }
    [[nodiscard]] bool IsSnapToInt() const { return type == Type::SnapToInt; }
    /// For Calculator, whether the formula parses with x; a text is parsed once until it changes.
    [[nodiscard]] bool IsConfigured() const;
    /// Callers check IsConfigured first. The formula's tree is built on the first call and kept.
    float Modify(float value);

    FloatModifier() = default;
    FloatModifier(const FloatModifier& o)
        : type(o.type),
          scaledAnimationCurve(o.scaledAnimationCurve),
          formula(o.formula),
          treshold(o.treshold) {}
    FloatModifier& operator=(const FloatModifier& o) {
        type = o.type, scaledAnimationCurve = o.scaledAnimationCurve, formula = o.formula,
        treshold = o.treshold;
        floatOperator.reset();
        compiled.reset();
        checkedFormula.reset();
        return *this;
    }

  private:
    // The context's "x" reads curValue through this shared cell, so copies never alias.
    std::shared_ptr<float> curValue = std::make_shared<float>(0.0f);
    std::optional<FloatOperator> floatOperator;
    std::optional<CompiledFloatFormula> compiled;  // the same tree, flattened for speed
    // Timers ask IsConfigured every frame: the answer for a formula text is kept until it changes.
    mutable std::optional<std::string> checkedFormula;
    mutable bool checkedFormulaParses = false;
};

}  // namespace KorvelUtils
