#include "korvelutils/values/float_operator.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"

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
    static std::optional<Kind> FunctionKind(const std::string& name) {
        auto it = FloatOperator::functionTypes.find(name);
        return it == FloatOperator::functionTypes.end() ? std::nullopt : std::optional<Kind>(it->second);
    }
    static std::optional<float> Number(const std::string& s) { return detail::ReadFloat(s); }
};
}  // namespace

std::optional<FloatOperator::ParseResult> FloatOperator::ParseFormula(const std::string& formula, const Context* context) {
    return detail::ParseLevel<FloatTraits>(formula, context);
}

std::optional<FloatOperator> FloatOperator::FromFormula(const std::string& formula, const Context* context) {
    return detail::BuildTree<FloatOperator>(formula, context);
}

FloatOperator FloatOperator::Constant(float value) {
    FloatOperator o;
    o.constantValue = value;
    return o;
}

FloatOperator FloatOperator::Term(std::function<float()> f) {
    FloatOperator o;
    o.type = Type::Variable;
    o.func = std::move(f);
    return o;
}

float FloatOperator::Value() const {
    const std::size_t n = children.size();
    auto child = [&](std::size_t i) { return children[i].Value(); };
    switch (type) {
        case Type::Constant: return constantValue;
        case Type::Variable: return func ? func() : 0.0f;
        case Type::Adition: {
            float sum = 0;
            for (std::size_t i = 0; i < n; ++i) sum += child(i);
            return sum;
        }
        case Type::Multiplication: {
            if (n == 0) return 0;
            float p = 1;
            for (std::size_t i = 0; i < n; ++i) p *= child(i);
            return p;
        }
        case Type::Subtraction:
        case Type::Division:
        case Type::Remainder:
        case Type::Power: {
            if (n == 0) return 0;
            float acc = child(0);
            for (std::size_t i = 1; i < n; ++i) {
                float v = child(i);
                if (type == Type::Subtraction) acc -= v;
                else if (type == Type::Division) acc /= v;
                else if (type == Type::Remainder) acc = std::fmod(acc, v);
                else acc = std::pow(acc, v);
            }
            return acc;
        }
        case Type::Round: return n == 0 ? 0 : Mathf::Round(child(0));
        case Type::Floor: return n == 0 ? 0 : std::floor(child(0));
        case Type::Ceil: return n == 0 ? 0 : std::ceil(child(0));
        case Type::Min: {
            if (n == 0) return 0;
            float m = Mathf::MaxValue;
            for (std::size_t i = 0; i < n; ++i) {
                float v = child(i);
                m = m < v ? m : v;
            }
            return m;
        }
        case Type::Max: {
            if (n == 0) return 0;
            float m = -Mathf::MaxValue;
            for (std::size_t i = 0; i < n; ++i) {
                float v = child(i);
                m = m > v ? m : v;
            }
            return m;
        }
        case Type::Clamp: {
            if (n < 3) return 0;
            float v = child(0), lo = child(1), hi = child(2);
            if (v < lo) return lo;
            if (v > hi) return hi;
            return v;
        }
    }
    return 0;
}

}  // namespace KorvelUtils
