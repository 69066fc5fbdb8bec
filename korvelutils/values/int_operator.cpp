/*
 * Turns formula text into a tree of nodes and computes the tree's whole-number result.
 * ParseFormula and FromFormula hand the shared parser templates IntTraits, which answers their
 * questions about operators, functions and numbers from IntOperator's tables. Value then walks the
 * tree recursively and keeps no result, so a Variable node yields whatever its function returns at
 * that moment.
 */
#include "korvelutils/values/int_operator.hpp"

#include <cstdint>
#include <limits>

namespace KorvelUtils {

namespace {
struct IntTraits {
    using Kind = IntOperator::Type;
    using Value = int;
    static constexpr Kind Constant = Kind::Constant;
    static constexpr Kind Variable = Kind::Variable;
    static bool IsOperator(char c) { return IntOperator::IsOperator(c); }
    // `at` throws for a missing key, so ask IsOperator first; likewise, Precedence has entries for
    // the five operator kinds only.
    static Kind OperatorKind(char c) { return IntOperator::operators.at(c); }
    static int Precedence(Kind k) { return IntOperator::operatorPrecedences.at(k); }
    static std::optional<Kind> FunctionKind(const std::string& name) {
        auto it = IntOperator::functionTypes.find(name);
        return it == IntOperator::functionTypes.end() ? std::nullopt : std::optional<Kind>(it->second);
    }
    static std::optional<int> Number(const std::string& s) { return detail::ReadInt(s); }
};

// Two's-complement wrap-around, as unchecked integer arithmetic does.
int Wrap(std::uint32_t v) { return static_cast<int>(v); }
// Signed overflow is undefined in C++, so the sum is taken on unsigned values: 2147483647 + 1
// gives -2147483648.
int Add(int a, int b) { return Wrap(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }
int Sub(int a, int b) { return Wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); }
int Mul(int a, int b) { return Wrap(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b)); }
int Div(int a, int b) {
    if (b == 0) return 0;
    if (b == -1) return Sub(0, a);  // the smallest int over -1 wraps instead of trapping
    return a / b;
}
int Rem(int a, int b) {
    if (b == 0) return a;
    // The smallest int % -1 is undefined because its quotient overflows, yet the remainder by -1
    // is 0 for every dividend.
    if (b == -1) return 0;
    return a % b;
}
}  // namespace

std::optional<IntOperator::ParseResult> IntOperator::ParseFormula(const std::string& formula,
                                                                  const Context* context) {
    return detail::ParseLevel<IntTraits>(formula, context);
}

std::optional<IntOperator> IntOperator::FromFormula(const std::string& formula, const Context* context) {
    return detail::BuildTree<IntOperator, IntTraits>(formula, context);
}

int IntOperator::Value() const {
    const std::size_t n = children.size();
    auto child = [&](std::size_t i) { return children[i].Value(); };
    switch (type) {
        case Type::Constant:
            return constantValue;
        case Type::Variable:
            // Calling an empty std::function would throw, so an unbound variable counts as 0.
            return func ? func() : 0;
        case Type::Adition: {
            int sum = 0;
            for (std::size_t i = 0; i < n; ++i) sum = Add(sum, child(i));
            return sum;
        }
        case Type::Multiplication: {
            // Without this, a product of no children would be 1, the starting value below.
            if (n == 0) return 0;
            int p = 1;
            for (std::size_t i = 0; i < n; ++i) p = Mul(p, child(i));
            return p;
        }
        case Type::Subtraction:
        case Type::Division:
        case Type::Remainder: {
            if (n == 0) return 0;
            // Folds from the left, so children 10, 3, 2 subtract to 5; a single child is returned
            // unchanged, not negated.
            int acc = child(0);
            for (std::size_t i = 1; i < n; ++i) {
                int v = child(i);
                acc = type == Type::Subtraction ? Sub(acc, v)
                      : type == Type::Division  ? Div(acc, v)
                                                : Rem(acc, v);
            }
            return acc;
        }
        case Type::Min: {
            if (n == 0) return 0;
            int m = std::numeric_limits<int>::max();
            for (std::size_t i = 0; i < n; ++i) m = std::min(m, child(i));
            return m;
        }
        case Type::Max: {
            if (n == 0) return 0;
            int m = std::numeric_limits<int>::min();
            for (std::size_t i = 0; i < n; ++i) m = std::max(m, child(i));
            return m;
        }
        case Type::Clamp: {
            // Children are value, minimum, maximum. The minimum is tested first, so with crossed
            // bounds a value of 5 between 10 and 0 gives 10.
            if (n < 3) return 0;
            int v = child(0), lo = child(1), hi = child(2);
            if (v < lo) return lo;
            if (v > hi) return hi;
            return v;
        }
    }
    return 0;
}

}  // namespace KorvelUtils
