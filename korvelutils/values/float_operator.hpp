#pragma once
// FloatOperator: a formula typed in scene data ("2*x+1", "clamp(x, 0, 1)") as a tree of nodes that
// evaluates on demand; variables are read at each evaluation.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korvelutils/values/formula_parser.hpp"
#include "korvelutils/values/operator_nodes.hpp"

namespace KorvelUtils {

/// The kinds of node of a FloatOperator tree.
enum class FloatOperatorType {
    Constant = 0,
    Variable = 1,
    Adition = 2,
    Subtraction = 3,
    Multiplication = 4,
    Division = 5,
    Remainder = 6,
    Power = 7,
    Round = 8,
    Floor = 9,
    Ceil = 10,
    Min = 11,
    Max = 12,
    Clamp = 13
};

/// A formula typed in scene data ("2*x+1", "clamp(x, 0, 1)") as a tree of nodes that evaluates on demand;
/// variables are read at each evaluation.
class FloatOperator : public detail::OperatorNodes<FloatOperator, FloatOperatorType, float> {
  public:
    using Type = FloatOperatorType;
    using Context = std::map<std::string, std::function<float()>>;
    using ParseResult = detail::LevelResult<Type, float>;

    Type type = Type::Constant;
    std::vector<FloatOperator> children;
    float constantValue = 0;
    std::function<float()> func;
    /// For a Variable parsed from text: the name it was bound by (empty for Term nodes).
    std::string variableName;

    static inline const std::map<char, Type> operators = {
        {'+', Type::Adition},  {'-', Type::Subtraction}, {'*', Type::Multiplication},
        {'/', Type::Division}, {'%', Type::Remainder},   {'^', Type::Power}};
    static inline const std::map<Type, int> operatorPrecedences = {
        {Type::Adition, 1},  {Type::Subtraction, 1}, {Type::Multiplication, 2},
        {Type::Division, 2}, {Type::Remainder, 2},   {Type::Power, 3}};
    static inline const std::map<std::string, Type> functionTypes = {
        {"round", Type::Round}, {"floor", Type::Floor}, {"ceil", Type::Ceil},
        {"min", Type::Min},     {"max", Type::Max},     {"clamp", Type::Clamp}};
    static inline const std::string ignoredChars = " \t\n";

    /// The tree of `formula`, or nothing when any part of it at any depth cannot be parsed.
    static std::optional<FloatOperator> FromFormula(const std::string& formula,
                                                    const Context* context = nullptr);
    static bool IsParseable(const std::string& formula, const Context* context = nullptr) {
        return FromFormula(formula, context).has_value();
    }
    /// One level of the formula: its kind and the operand texts still to be parsed.
    static std::optional<ParseResult> ParseFormula(const std::string& formula,
                                                   const Context* context = nullptr);

    /// Evaluates the tree now.
    [[nodiscard]] float Value() const;

    static FloatOperator Power(std::vector<FloatOperator> values) {
        return Node(Type::Power, std::move(values));
    }
    static FloatOperator Round(FloatOperator value) { return Node(Type::Round, {std::move(value)}); }
    static FloatOperator Floor(FloatOperator value) { return Node(Type::Floor, {std::move(value)}); }
    static FloatOperator Ceil(FloatOperator value) { return Node(Type::Ceil, {std::move(value)}); }
};

}  // namespace KorvelUtils
