#pragma once
// The formula language shared by FloatOperator and IntOperator. Each level cleans its text, finds
// the operator that becomes the root (or a function call, or a leaf) and leaves the operand texts
// to the levels below. Traits name the operator and function tables and read numbers. The text is
// read once (FormulaText) and every level works on a range of it, so parsing stays linear.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "korvelutils/values/formula_text.hpp"

namespace KorvelUtils::detail {

/// Characters that never matter in a formula.
inline bool IsIgnoredChar(char c) { return c == ' ' || c == '\t' || c == '\n'; }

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

/// A range of a FormulaText still to be parsed. `balanced` says its parentheses pair within it as
/// they do in the whole text; a range that is not (a function call like f(1)(2) cuts one) is read
/// again as a text of its own.
template <typename Kind>
struct FormulaRange {
    std::uint32_t from = 0, to = 0;
    bool balanced = false;
    KnownSplits<Kind> splits;
};

template <typename Kind, typename Value>
struct RangeLevel {
    Kind type{};
    Value constantValue{};
    std::vector<FormulaRange<Kind>> children;
    std::function<Value()> func;
    std::string variableName;
};

/// Parses one level of a range. `Traits` gives: Kind, Value, IsOperator(char), OperatorKind(char),
/// Precedence(Kind), FunctionKind(name) -> optional<Kind>, Number(text) -> optional<Value>,
/// and the kinds Constant and Variable.
template <typename Traits>
std::optional<RangeLevel<typename Traits::Kind, typename Traits::Value>> ParseRange(
    const FormulaText& t, FormulaRange<typename Traits::Kind> range,
    const std::map<std::string, std::function<typename Traits::Value()>>* context) {
    using Kind = typename Traits::Kind;
    using Result = RangeLevel<Kind, typename Traits::Value>;
    const std::string& s = t.text;
    std::uint32_t a = range.from, b = range.to;
    const bool balanced = range.balanced;
    // One enclosing pair, then a leading operator other than "-" and a trailing one. The ignored
    // characters and redundant nested pairs went when the text was read.
    if (b > a && s[a] == '(' && t.partner[a] == b - 1) ++a, --b;
    if (b > a && Traits::IsOperator(s[a]) && s[a] != '-') ++a;
    if (b > a && Traits::IsOperator(s[b - 1])) --b;
    // Known split points hold only for the range as it came.
    if (a != range.from || b != range.to) range.splits = {};
    Result r;
    r.type = Traits::Constant;
    if (a == b) return r;
    if (!t.SameCounts(a, b)) return std::nullopt;

    // The depth-0 positions of [from, to) in order: a balanced range jumps over each group to its
    // partner; any other counts its depth as it goes.
    auto depthZero = [&](std::uint32_t from, std::uint32_t to, bool inPairs, auto&& visit) {
        int depth = 0;
        for (std::uint32_t i = from; i < to; ++i) {
            const char c = s[i];
            if (inPairs && c == '(') {
                i = t.partner[i];
            } else if (!inPairs && (c == '(' || c == ')')) {
                depth += c == '(' ? 1 : -1;
            } else if (depth == 0) {
                visit(i);
            }
        }
    };

    // Operators at depth 0 that do not directly follow another operator.
    std::shared_ptr<const SplitTable<Kind>> table = range.splits.table;
    std::size_t count = range.splits.count;
    if (!table) {
        SplitTable<Kind> fresh;
        depthZero(a, b, balanced, [&](std::uint32_t i) {
            if (Traits::IsOperator(s[i]) && !(i > a && Traits::IsOperator(s[i - 1]))) {
                const Kind k = Traits::OperatorKind(s[i]);
                fresh.Add(i, k, Traits::Precedence(k));
            }
        });
        count = fresh.at.size();
        if (count > 0) table = std::make_shared<const SplitTable<Kind>>(std::move(fresh));
    }
    if (count > 0) {
        // The root is the rightmost split point of the lowest level; operators of its kind directly
        // before it in the list share its node.
        const std::size_t root = table->root[count - 1];
        const Kind kind = table->kind[root];
        std::size_t first = root;
        while (first > 0 && table->kind[first - 1] == kind) --first;
        r.type = kind;
        r.children.reserve(root - first + 2);
        std::uint32_t from = a;
        for (std::size_t k = first; k <= root; ++k) {
            r.children.push_back({from, table->at[k], balanced, {}});
            from = table->at[k] + 1;
        }
        r.children.push_back({from, b, balanced, {}});
        if (balanced) r.children.front().splits = {table, first};
        return r;
    }
    if (s[b - 1] == ')') {
        // A function call: the name before the first "(", the arguments up to the final ")", cut at
        // their depth-0 commas; empty arguments are dropped.
        const std::uint32_t open = static_cast<std::uint32_t>(s.find('(', a));
        std::string name = s.substr(a, open - a);
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        auto kind = Traits::FunctionKind(name);
        if (!kind) return std::nullopt;
        r.type = *kind;
        const bool argsBalanced = balanced && t.partner[open] == b - 1;
        std::uint32_t from = open + 1;
        auto argument = [&](std::uint32_t to) {
            if (to > from) r.children.push_back({from, to, argsBalanced, {}});
            from = to + 1;
        };
        depthZero(open + 1, b - 1, argsBalanced, [&](std::uint32_t i) {
            if (s[i] == ',') argument(i);
        });
        argument(b - 1);
        return r;
    }
    const std::string leaf = s.substr(a, b - a);
    if (auto n = Traits::Number(leaf)) {
        r.constantValue = *n;
        return r;
    }
    if (context) {
        auto it = context->find(leaf);
        if (it != context->end()) {
            r.type = Traits::Variable;
            r.func = it->second;
            r.variableName = leaf;
            return r;
        }
    }
    return std::nullopt;
}

/// The whole text as a range.
template <typename Kind>
FormulaRange<Kind> WholeText(const FormulaText& t) {
    const auto size = static_cast<std::uint32_t>(t.text.size());
    return {0, size, t.Balanced(0, size), {}};
}

/// Positions are 32 bits: longer texts (4 GB) are refused.
inline constexpr std::size_t kMaxFormulaSize = kNoPartner;

/// Parses one level of a formula text: its kind and the operand texts still to be parsed.
template <typename Traits>
std::optional<LevelResult<typename Traits::Kind, typename Traits::Value>> ParseLevel(
    const std::string& formula,
    const std::map<std::string, std::function<typename Traits::Value()>>* context) {
    if (formula.size() >= kMaxFormulaSize) return std::nullopt;
    const FormulaText t(formula);
    auto level = ParseRange<Traits>(t, WholeText<typename Traits::Kind>(t), context);
    if (!level) return std::nullopt;
    LevelResult<typename Traits::Kind, typename Traits::Value> r;
    r.type = level->type;
    r.constantValue = level->constantValue;
    r.func = std::move(level->func);
    r.variableName = std::move(level->variableName);
    for (const auto& c : level->children) r.childrenFormula.push_back(t.text.substr(c.from, c.to - c.from));
    return r;
}

/// Formulas come from scene data: deeper nesting than this is refused rather than risking the stack.
inline constexpr int kMaxFormulaDepth = 500;

template <typename Op, typename Traits>
std::optional<Op> BuildText(const FormulaText& t, const typename Op::Context* context, int depth);

/// Builds the subtree of a range: the level, then every operand's subtree in order.
template <typename Op, typename Traits>
std::optional<Op> BuildRange(const FormulaText& t, const FormulaRange<typename Traits::Kind>& range,
                             const typename Op::Context* context, int depth) {
    if (depth > kMaxFormulaDepth) return std::nullopt;
    if (!range.balanced && (range.from != 0 || range.to != t.text.size()))
        return BuildText<Op, Traits>(FormulaText(t.text.substr(range.from, range.to - range.from)), context,
                                     depth);
    auto level = ParseRange<Traits>(t, range, context);
    if (!level) return std::nullopt;
    Op node;
    node.type = level->type;
    node.constantValue = level->constantValue;
    node.func = std::move(level->func);
    node.variableName = std::move(level->variableName);
    node.children.reserve(level->children.size());
    for (const auto& child : level->children) {
        auto sub = BuildRange<Op, Traits>(t, child, context, depth + 1);
        if (!sub) return std::nullopt;
        node.children.push_back(std::move(*sub));
    }
    return node;
}

template <typename Op, typename Traits>
std::optional<Op> BuildText(const FormulaText& t, const typename Op::Context* context, int depth) {
    return BuildRange<Op, Traits>(t, WholeText<typename Traits::Kind>(t), context, depth);
}

/// Builds the whole tree. Nothing when any part at any depth fails, or when the nesting goes deeper
/// than kMaxFormulaDepth.
template <typename Op, typename Traits>
std::optional<Op> BuildTree(const std::string& formula, const typename Op::Context* context) {
    if (formula.size() >= kMaxFormulaSize) return std::nullopt;
    return BuildText<Op, Traits>(FormulaText(formula), context, 0);
}

}  // namespace KorvelUtils::detail
