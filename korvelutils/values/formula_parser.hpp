#pragma once
// One level of the formula language shared by FloatOperator and IntOperator: it cleans the text,
// finds the operator that becomes the root (or a function call, or a leaf) and returns the operand
// texts still to be parsed. Traits name the operator and function tables and read numbers.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace KorvelUtils::detail {

/// Characters that never matter in a formula.
inline bool IsIgnoredChar(char c) { return c == ' ' || c == '\t' || c == '\n'; }

/// Steps 1-4 of a level: drop ignored characters, redundant nested pairs, one enclosing pair, and a
/// leading (not "-") and a trailing operator.
std::string CleanFormula(std::string s, bool (*isOperator)(char));
/// Reads a number the permissive invariant way: "." decimal point, "," group separators in the
/// whole part, an exponent, "Infinity" and "NaN"; nothing else may be left over.
std::optional<std::string> NumberText(const std::string& s);
std::optional<float> ReadFloat(const std::string& s);
/// Whole numbers only (an exponent or ".0" may still make one).
std::optional<int> ReadInt(const std::string& s);

template <typename Kind, typename Value>
struct LevelResult {
    Kind type{};
    Value constantValue{};
    std::vector<std::string> childrenFormula;
    std::function<Value()> func;
    std::string variableName;  // the context entry a Variable reads
};

/// Parses one level. `Traits` gives: Kind, Value, IsOperator(char), OperatorKind(char),
/// Precedence(Kind), FunctionKind(name) -> optional<Kind>, Number(text) -> optional<Value>,
/// and the kinds Constant and Variable.
template <typename Traits>
std::optional<LevelResult<typename Traits::Kind, typename Traits::Value>> ParseLevel(
    const std::string& formula,
    const std::map<std::string, std::function<typename Traits::Value()>>* context) {
    using Result = LevelResult<typename Traits::Kind, typename Traits::Value>;
    const std::string s = CleanFormula(formula, &Traits::IsOperator);
    Result r;
    r.type = Traits::Constant;
    if (s.empty()) return r;
    long opens = 0, closes = 0;
    for (char c : s) opens += c == '(', closes += c == ')';
    if (opens != closes) return std::nullopt;

    // Operators at depth 0 that do not directly follow another operator.
    std::vector<std::size_t> splits;
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (depth == 0 && Traits::IsOperator(c) && !(i > 0 && Traits::IsOperator(s[i - 1])))
            splits.push_back(i);
    }
    if (!splits.empty()) {
        int lowest = 1 << 30;
        for (std::size_t p : splits)
            lowest = std::min(lowest, Traits::Precedence(Traits::OperatorKind(s[p])));
        std::size_t root = splits.size();
        for (std::size_t k = splits.size(); k-- > 0;)
            if (Traits::Precedence(Traits::OperatorKind(s[splits[k]])) == lowest) {
                root = k;
                break;
            }
        const auto kind = Traits::OperatorKind(s[splits[root]]);
        std::size_t first = root;  // the run of split points of the root's kind that ends at the root
        while (first > 0 && Traits::OperatorKind(s[splits[first - 1]]) == kind) --first;
        const std::vector<std::size_t> cuts(splits.begin() + static_cast<std::ptrdiff_t>(first),
                                            splits.begin() + static_cast<std::ptrdiff_t>(root) + 1);
        r.type = kind;
        std::size_t from = 0;
        for (std::size_t c : cuts) {
            r.childrenFormula.push_back(s.substr(from, c - from));
            from = c + 1;
        }
        r.childrenFormula.push_back(s.substr(from));
        return r;
    }
    if (s.back() == ')') {
        std::size_t open = s.find('(');
        std::string name = s.substr(0, open);
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        auto kind = Traits::FunctionKind(name);
        if (!kind) return std::nullopt;
        r.type = *kind;
        const std::string args = s.substr(open + 1, s.size() - open - 2);
        int d = 0;
        std::string cur;
        for (char ch : args) {
            if (ch == '(') ++d;
            if (ch == ')') --d;
            if (ch == ',' && d == 0) {
                if (!cur.empty()) r.childrenFormula.push_back(cur);
                cur.clear();
            } else {
                cur += ch;
            }
        }
        if (!cur.empty()) r.childrenFormula.push_back(cur);
        return r;
    }
    if (auto n = Traits::Number(s)) {
        r.constantValue = *n;
        return r;
    }
    if (context) {
        auto it = context->find(s);
        if (it != context->end()) {
            r.type = Traits::Variable;
            r.func = it->second;
            r.variableName = s;
            return r;
        }
    }
    return std::nullopt;
}

/// Formulas come from scene data: deeper nesting than this is refused rather than risking the stack.
inline constexpr int kMaxFormulaDepth = 500;

/// Builds the whole tree: the level, then every operand's subtree in order. Nothing when any part
/// at any depth fails, or when the nesting goes deeper than kMaxFormulaDepth.
template <typename Op>
std::optional<Op> BuildTree(const std::string& formula, const typename Op::Context* context, int depth = 0) {
    if (depth > kMaxFormulaDepth) return std::nullopt;
    auto level = Op::ParseFormula(formula, context);
    if (!level) return std::nullopt;
    Op node;
    node.type = level->type;
    node.constantValue = level->constantValue;
    node.func = level->func;
    node.variableName = level->variableName;
    for (const std::string& child : level->childrenFormula) {
        auto sub = BuildTree<Op>(child, context, depth + 1);
        if (!sub) return std::nullopt;
        node.children.push_back(std::move(*sub));
    }
    return node;
}

}  // namespace KorvelUtils::detail
