/*
 * Parses formula text into a tree of operators and evaluates that tree recursively. FloatTraits
 * supplies the shared parsing templates with the float-specific parts: the operator and function
 * tables, precedences and number reading. Value() then computes each node from its children, with
 * variables calling their function at every visit. CompiledFloatFormula folds constants through
 * Value() and repeats its arithmetic for the rest, so the two must stay in step.
 */
#include "korvelutils/values/float_operator.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"
#include "korvelutils/values/formula_arithmetic.hpp"

namespace KorvelUtils {

namespace {
struct FloatTraits {
    using Kind = FloatOperator::Type;
    using Value = float;
    static constexpr Kind Constant = Kind::Constant;
    static constexpr Kind Variable = Kind::Variable;
    static bool IsOperator(char c) { return FloatOperator::IsOperator(c); }
    static Kind OperatorKind(char c) { return FloatOperator::operators.at(c); }
    static int Precedence(Kind k) { return FloatOperator::operatorPrecedences.at(k); }
    // A name outside the table gives an empty result, which lets the caller tell an unknown
    // function from a known one.
    static std::optional<Kind> FunctionKind(const std::string& name) {
        auto it = FloatOperator::functionTypes.find(name);
        return it == FloatOperator::functionTypes.end() ? std::nullopt : std::optional<Kind>(it->second);
    }
    static std::optional<float> Number(const std::string& s) { return detail::ReadFloat(s); }
};
}  // namespace

std::optional<FloatOperator::ParseResult> FloatOperator::ParseFormula(const std::string& formula,
                                                                      const Context* context) {
    return detail::ParseLevel<FloatTraits>(formula, context);
}

std::optional<FloatOperator> FloatOperator::FromFormula(const std::string& formula, const Context* context) {
    return detail::BuildTree<FloatOperator, FloatTraits>(formula, context);
}

// Operators with several operands fold from the left, and an operator without operands gives 0. A
// single operand comes back as it is, even under Subtraction: 5 alone gives 5, not -5.
float FloatOperator::Value() const {
    const FloatOperator* c = children.data();
    const std::size_t n = children.size();
    switch (type) {
        case Type::Constant:
            return constantValue;
        case Type::Variable:
            return func ? func() : 0.0f;
        case Type::Adition: {
            float sum = 0;  // from +0, so a sum of negative zeros is +0
            for (std::size_t i = 0; i < n; ++i) sum += c[i].Value();
            return sum;
        }
        case Type::Multiplication: {
            if (n == 0) return 0;
            float p = c[0].Value();
            for (std::size_t i = 1; i < n; ++i) p *= c[i].Value();
            return p;
        }
        case Type::Subtraction: {
            if (n == 0) return 0;
            float acc = c[0].Value();
            for (std::size_t i = 1; i < n; ++i) acc -= c[i].Value();
            return acc;
        }
        case Type::Division: {
            if (n == 0) return 0;
            float acc = c[0].Value();
            // Float division does not trap on zero: 1 / 0 gives infinity and 0 / 0 gives NaN,
            // which carries on into the parent node.
            for (std::size_t i = 1; i < n; ++i) acc /= c[i].Value();
            return acc;
        }
        case Type::Remainder: {
            if (n == 0) return 0;
            float acc = c[0].Value();
            // fmod keeps the sign of the left operand, so -7 and 3 give -1. Operands 17, 10, 4
            // give 7, then 3.
            for (std::size_t i = 1; i < n; ++i) acc = std::fmod(acc, c[i].Value());
            return acc;
        }
        case Type::Power: {
            if (n == 0) return 0;
            float acc = c[0].Value();
            // Grouping is from the left, so operands 2, 3, 2 mean (2^3)^2 = 64 and not 2^(3^2) =
            // 512.
            for (std::size_t i = 1; i < n; ++i) acc = detail::Pow(acc, c[i].Value());
            return acc;
        }
        case Type::Round:
            // Only the first operand is evaluated; further ones are ignored.
            return n == 0 ? 0 : Mathf::Round(c[0].Value());
        case Type::Floor:
            return n == 0 ? 0 : std::floor(c[0].Value());
        case Type::Ceil:
            return n == 0 ? 0 : std::ceil(c[0].Value());
        case Type::Min: {
            // Without this return, an empty list would yield the starting value of the fold,
            // Mathf::MaxValue.
            if (n == 0) return 0;
            float m = Mathf::MaxValue;
            for (std::size_t i = 0; i < n; ++i) m = detail::FoldMin(m, c[i].Value());
            return m;
        }
        case Type::Max: {
            if (n == 0) return 0;
            float m = -Mathf::MaxValue;
            for (std::size_t i = 0; i < n; ++i) m = detail::FoldMax(m, c[i].Value());
            return m;
        }
        case Type::Clamp: {
            // Too few operands give 0 before any is evaluated, so their variables are not read
            // either.
            if (n < 3) return 0;
            float v = c[0].Value(), lo = c[1].Value(), hi = c[2].Value();
            // The lower bound wins when the bounds are reversed and v is below both: v = -1, lo =
            // 10, hi = 0 gives 10. A NaN fails both tests and is returned as it is.
            if (v < lo) return lo;
            if (v > hi) return hi;
            return v;
        }
    }
    return 0;
}

}  // namespace KorvelUtils
