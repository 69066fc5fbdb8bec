#pragma once
// IntOperator: the formula tree for whole numbers (no power, no rounding).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "korvelutils/values/formula_parser.hpp"
#include "korvelutils/values/operator_nodes.hpp"

namespace KorvelUtils {

/// The kinds of node of a IntOperator tree.
enum class IntOperatorType {
    Constant = 0,
    Variable = 1,
    Adition = 2,
    Subtraction = 3,
    Multiplication = 4,
    Division = 5,
    Remainder = 6,
    Min = 7,
    Max = 8,
    Clamp = 9
};

/// The formula tree for whole numbers (no power, no rounding).
class IntOperator : public detail::OperatorNodes<IntOperator, IntOperatorType, int> {
  public:
    using Type = IntOperatorType;
    using Context = std::map<std::string, std::function<int()>>;
    using ParseResult = detail::LevelResult<Type, int>;

    Type type = Type::Constant;
    std::vector<IntOperator> children;
    int constantValue = 0;
    std::function<int()> func;
    /// For a Variable parsed from text: the name it was bound by (empty for Term nodes).
    std::string variableName;

    static inline const std::map<char, Type> operators = {{'+', Type::Adition},
                                                          {'-', Type::Subtraction},
                                                          {'*', Type::Multiplication},
                                                          {'/', Type::Division},
                                                          {'%', Type::Remainder}};
    static inline const std::map<Type, int> operatorPrecedences = {{Type::Adition, 1},
                                                                   {Type::Subtraction, 1},
                                                                   {Type::Multiplication, 2},
                                                                   {Type::Division, 2},
                                                                   {Type::Remainder, 2}};
    static inline const std::map<std::string, Type> functionTypes = {
        {"min", Type::Min}, {"max", Type::Max}, {"clamp", Type::Clamp}};
    static inline const std::string ignoredChars = " \t\n";

    static std::optional<IntOperator> FromFormula(const std::string& formula,
                                                  const Context* context = nullptr);
    static bool IsParseable(const std::string& formula, const Context* context = nullptr) {
        return FromFormula(formula, context).has_value();
    }
    static std::optional<ParseResult> ParseFormula(const std::string& formula,
                                                   const Context* context = nullptr);

    /// Evaluates the tree now. Sums and products wrap around on overflow; division truncates
    /// towards zero, a division by zero gives 0 and a remainder by zero the dividend.
    [[nodiscard]] int Value() const;
};

}  // namespace KorvelUtils
