/*
 * Checks and applies one of three transformations, chosen by `type`. For a formula, IsConfigured
 * only tests that the text parses, while Modify builds the tree and its compiled form, then feeds
 * each input through the shared cell that "x" reads.
 */
#include "korvelutils/values/float_modifier.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"

namespace KorvelUtils {

bool FloatModifier::IsConfigured() const {
    switch (type) {
        case Type::SnapToInt:
            return treshold > 0;
        case Type::Calculator: {
            // checkedFormula starts without a value, so the first call parses even an empty text.
            // The context's x only has to exist for the parse; its value is not used.
            if (checkedFormula != formula) {
                FloatOperator::Context context{{"x", [] { return 0.0f; }}};
                checkedFormulaParses = FloatOperator::IsParseable(formula, &context);
                checkedFormula = formula;
            }
            return checkedFormulaParses;
        }
        case Type::AnimationCurve:
            return scaledAnimationCurve.IsConfigured();
    }
    return true;
}

float FloatModifier::Modify(float value) {
    switch (type) {
        case Type::SnapToInt: {
            float r = Mathf::Round(value);
            // With a treshold of 0.01, 2.995 becomes 3 while 2.9 is returned unchanged.
            return std::fabs(value - r) <= treshold ? r : value;
        }
        case Type::Calculator: {
            *curValue = value;
            if (!floatOperator) {
                // The closure shares ownership of the cell instead of pointing at this modifier,
                // and reads it at each evaluation, so the input must be stored before
                // compiled->Value() runs.
                std::shared_ptr<float> cell = curValue;
                FloatOperator::Context context{{"x", [cell] { return *cell; }}};
                floatOperator = FloatOperator::FromFormula(formula, &context);
                if (floatOperator) compiled.emplace(*floatOperator);
            }
            // A formula that did not parse leaves `compiled` empty, and the input passes through
            // unchanged.
            return compiled ? compiled->Value() : value;
        }
        case Type::AnimationCurve:
            return scaledAnimationCurve.Evaluate(value);
    }
    return value;
}

}  // namespace KorvelUtils
