#pragma once
// A formula tree flattened into postfix instructions, for the code that evaluates the same formula
// every frame (modifiers, timers, springs). It gives the tree's values: parts without variables are
// worked out once, two-operand steps with a constant right side carry it inline, and each named
// variable is read once per evaluation.
#include <cstdint>
#include <functional>
#include <vector>

#include "korvelutils/values/float_operator.hpp"

namespace KorvelUtils {

/// A formula tree flattened into postfix instructions, for formulas evaluated every frame.
class CompiledFloatFormula {
  public:
    CompiledFloatFormula() = default;
    explicit CompiledFloatFormula(const FloatOperator& tree);
    [[nodiscard]] float Value() const;

  private:
    enum class Op : std::uint8_t {
        Const,
        Var,
        Add2,
        Sub2,
        Mul2,
        Div2,
        Rem2,
        Pow2,  // two operands on the stack
        AddK,
        SubK,
        MulK,
        DivK,
        RemK,
        PowK,  // the top of the stack with a constant
        AddN,
        SubN,
        MulN,
        DivN,
        RemN,
        PowN,
        MinN,
        MaxN,
        Round,
        Floor,
        Ceil,
        Clamp,
        Zero
    };
    struct Step {
        Op op;
        unsigned n;  // operand count, or the index of a variable
        float k;     // a constant
    };
    void Emit(const FloatOperator& node, std::size_t depth);
    std::vector<Step> steps_;
    std::vector<std::function<float()>> variables_;
    std::vector<std::string> names_;     // empty for unnamed (Term) variables, which are never shared
    mutable std::vector<float> values_;  // this evaluation's variable reads
    std::size_t stackSize_ = 0;
    mutable std::vector<float> stack_;  // evaluation scratch, sized once
};

}  // namespace KorvelUtils
