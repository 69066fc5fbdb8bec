#pragma once
// The node factories and table lookups that FloatOperator and IntOperator share: one definition
// over the operator class `Op`, its kind enumeration `Kind` and its value type `V`.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace KorvelUtils::detail {

template <typename Op, typename Kind, typename V>
class OperatorNodes {
  public:
    static bool IsOperator(char c) {
        // The parser asks this of every character: a byte map built once from the table answers it.
        static const std::array<bool, 256> member = [] {
            std::array<bool, 256> m{};
            for (const auto& entry : Op::operators) m[static_cast<unsigned char>(entry.first)] = true;
            return m;
        }();
        return member[static_cast<unsigned char>(c)];
    }
    static bool IsFunction(const std::string& s) { return Op::functionTypes.count(s) > 0; }

    static Op Constant(V value) {
        Op o;
        o.constantValue = value;
        return o;
    }
    static Op Term(std::function<V()> func) {
        Op o;
        o.type = Kind::Variable;
        o.func = std::move(func);
        return o;
    }
    static Op Adition(std::vector<Op> values) { return Node(Kind::Adition, std::move(values)); }
    static Op Subtraction(std::vector<Op> values) { return Node(Kind::Subtraction, std::move(values)); }
    static Op Multiplication(std::vector<Op> values) { return Node(Kind::Multiplication, std::move(values)); }
    static Op Division(std::vector<Op> values) { return Node(Kind::Division, std::move(values)); }
    static Op Remainder(std::vector<Op> values) { return Node(Kind::Remainder, std::move(values)); }
    static Op Min(std::vector<Op> values) { return Node(Kind::Min, std::move(values)); }
    static Op Max(std::vector<Op> values) { return Node(Kind::Max, std::move(values)); }
    /// Evaluates to `value` clamped to min..max; children are stored as value, min, max.
    static Op Clamp(Op min, Op max, Op value) {
        return Node(Kind::Clamp, {std::move(value), std::move(min), std::move(max)});
    }

  protected:
    static Op Node(Kind t, std::vector<Op> c) {
        Op o;
        o.type = t;
        o.children = std::move(c);
        return o;
    }
};

}  // namespace KorvelUtils::detail
