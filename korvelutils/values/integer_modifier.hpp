#pragma once
#include <memory>
#include <optional>
#include <string>

#include "korvelutils/values/int_operator.hpp"

namespace KorvelUtils {

/// Transforms one whole number by formula (x is the input).
struct IntegerModifier {
    enum class Type { Calculator = 0 };

    Type type = Type::Calculator;
    std::string formula;

    [[nodiscard]] bool IsCalculator() const { return type == Type::Calculator; }
    /// For Calculator, whether the formula parses with x; a text is parsed once until it changes.
    [[nodiscard]] bool IsConfigured() const;
    int Modify(int value);

    IntegerModifier() = default;
    IntegerModifier(const IntegerModifier& o) : type(o.type), formula(o.formula) {}
    IntegerModifier& operator=(const IntegerModifier& o) {
        type = o.type, formula = o.formula;
        intOperator.reset();
        checkedFormula.reset();
        return *this;
    }

  private:
    std::shared_ptr<int> curValue = std::make_shared<int>(0);
    std::optional<IntOperator> intOperator;
    // Callers may ask IsConfigured every frame: the answer for a formula text is kept until it changes.
    mutable std::optional<std::string> checkedFormula;
    mutable bool checkedFormulaParses = false;
};

}  // namespace KorvelUtils
