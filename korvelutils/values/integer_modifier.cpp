/*
 * Checks and applies a formula of x, keeping the parsed tree so that repeated calls only evaluate
 * it.
 */
#include "korvelutils/values/integer_modifier.hpp"

namespace KorvelUtils {

bool IntegerModifier::IsConfigured() const {
    if (type != Type::Calculator) return true;
    if (checkedFormula != formula) {
        // Only parsing matters here, so x gets a placeholder.
        IntOperator::Context context{{"x", [] { return 0; }}};
        checkedFormulaParses = IntOperator::IsParseable(formula, &context);
        checkedFormula = formula;
    }
    return checkedFormulaParses;
}

int IntegerModifier::Modify(int value) {
    if (type != Type::Calculator) return value;
    *curValue = value;
    if (!intOperator) {
        // The function shares ownership of the cell, through which each call's input reaches the
        // kept tree.
        std::shared_ptr<int> cell = curValue;
        IntOperator::Context context{{"x", [cell] { return *cell; }}};
        intOperator = IntOperator::FromFormula(formula, &context);
    }
    return intOperator ? intOperator->Value() : value;
}

}  // namespace KorvelUtils
