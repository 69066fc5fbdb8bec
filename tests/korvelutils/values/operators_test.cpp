// The formula language and the modifiers built on it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/mathf.hpp"
#include "korvelutils/values/compiled_formula.hpp"
#include "korvelutils/values/float_modifier.hpp"
#include "korvelutils/values/float_operator.hpp"
#include "korvelutils/values/int_operator.hpp"
#include "korvelutils/values/integer_modifier.hpp"

using namespace KorvelUtils;

namespace {

// Pins down the formula language and what is built on it. FromFormula turns text into a tree, or
// into nothing when the text cannot be parsed, and Value evaluates the tree with variables read
// through the getters of a Context. CompiledFloatFormula is made from a finished float tree and
// must give the same results, while IntOperator follows whole-number rules of its own.
// ParseFormula is also tested alone, to show how a single level is cut into pieces. The modifiers
// at the end apply a formula, a curve or a snap to an input.
std::optional<float> Eval(const std::string& f, float x = 3) {
    FloatOperator::Context ctx{{"x", [x] { return x; }}};
    auto op = FloatOperator::FromFormula(f, &ctx);
    if (!op) return std::nullopt;
    return op->Value();
}

TEST(FloatOperatorTest, EvaluatesTheFormulaTable) {
    // Equal operators group from the left, so 2^3^2 is (2^3)^2 = 64. Halves round to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. The result of % takes the sign of its left side. A
    // missing operand does not count as 0 in *5, which is 5, nor in min(1,,2), which is 1. A clamp
    // without its three arguments gives 0.
    const std::pair<const char*, float> cases[] = {
        {"", 0},           {"   ", 0},          {"x^2", 9},        {"-x", -3},
        {"2*-x", -6},      {"2--x", 5},         {"1-2+3-4", -2},   {"2*3^2", 18},
        {"2^3^2", 64},     {"((1)+(2))*3", 9},  {"(1+2)*3", 9},    {"MIN(1,2)", 1},
        {"min(4,1,7)", 1}, {"clamp(x,0,1)", 1}, {"round(2.5)", 2}, {"round(3.5)", 4},
        {"min(1,,2)", 1},  {"1e5", 100000},     {"1,000", 1000},   {"5+", 5},
        {"+5", 5},         {"*5", 5},           {"7%3", 1},        {"-7%3", -1},
        {"10/4", 2.5f},    {"floor(-1.5)", -2}, {"ceil(1.2)", 2},  {"max(x, 10)", 10},
        {"((((x))))", 3},  {" 2 * x\t+\n1", 7}, {"(1,2)", 12},  // the outer pair goes, and "," groups digits
        {"2-3*4-5", -15},  {"16/2/2", 4},       {"2*(3+4)", 14},   {"max()", 0},
        {"clamp(5,1)", 0},
    };
    for (auto [formula, expect] : cases) {
        auto v = Eval(formula);
        ASSERT_TRUE(v.has_value()) << formula;
        EXPECT_FLOAT_EQ(*v, expect) << formula;
    }
}

TEST(FloatOperatorTest, RejectsWhatCannotBeParsedAtAnyDepth) {
    // In 1e-5 the minus is taken as an operator and not as part of the exponent. Variable names
    // are case-sensitive, so X is unknown, although MIN is accepted as a function. An error inside
    // a nested piece, as in 2*(3+q), refuses the whole formula.
    for (const char* f :
         {"1e-5", "1+a", "X", "(1+2", "1+2)", "foo(1)", "min(1,a)", "2*(3+q)", "1.2.3", ",5"}) {
        FloatOperator::Context ctx{{"x", [] { return 3.0f; }}};
        EXPECT_FALSE(FloatOperator::IsParseable(f, &ctx)) << f;
    }
    EXPECT_FALSE(FloatOperator::IsParseable("x"));  // no context: no variables
    EXPECT_TRUE(FloatOperator::IsParseable("1+2"));
}

TEST(FloatOperatorTest, HostileFormulasAreRefusedWithoutCrashing) {
    std::string deep;
    // Every pair encloses a sum, so none is redundant and the nesting really is 20000 levels deep.
    // A parser that recursed through all of them could run out of stack.
    for (int i = 0; i < 20000; ++i) deep += "(1+";
    deep += "1";
    for (int i = 0; i < 20000; ++i) deep += ")";
    EXPECT_FALSE(FloatOperator::IsParseable(deep));
    std::string chain;  // each level peels one operand off the left: deep without parentheses
    for (int i = 0; i < 5000; ++i) chain += "1-2*";
    chain += "1";
    EXPECT_FALSE(FloatOperator::IsParseable(chain));
    std::string nested = "((((((((((x))))))))))";  // redundant pairs collapse: no depth at all
    FloatOperator::Context ctx{{"x", [] { return 2.0f; }}};
    EXPECT_EQ(FloatOperator::FromFormula(nested, &ctx)->Value(), 2.0f);
    EXPECT_FALSE(IntOperator::IsParseable(deep));
    // The results are dropped on purpose: what matters for these strings is that the calls return,
    // not which of them count as parseable.
    for (const char* junk : {")(", "(((", ",,,", "min(", "^^^", "\x01\xff", "1e", "e5", "--", "()"}) {
        (void)FloatOperator::IsParseable(junk, &ctx);
        (void)IntOperator::IsParseable(junk);
    }
}

TEST(FloatOperatorTest, OperatorsOfOneLevelGroupFromTheLeft) {
    // ParseFormula cuts one level and hands back the pieces as text. Names are not looked up yet,
    // so it needs no context.
    auto level = FloatOperator::ParseFormula("a-b-c");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->type, FloatOperator::Type::Subtraction);
    EXPECT_EQ(level->childrenFormula, (std::vector<std::string>{"a", "b", "c"}));
    // An unbroken run of one operator becomes a single level with many children. Here the *
    // interrupts the run, so the cut falls at the last minus and a-b*c is left to be read again.
    level = FloatOperator::ParseFormula("a-b*c-d");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->childrenFormula, (std::vector<std::string>{"a-b*c", "d"}));
    level = FloatOperator::ParseFormula("a-b+c");
    EXPECT_EQ(level->type, FloatOperator::Type::Adition);
    EXPECT_EQ(level->childrenFormula, (std::vector<std::string>{"a-b", "c"}));
    // Parentheses that do not pair up within a piece: the pieces are still cut where the depth
    // counted from the piece's start is 0, and read again on their own.
    const std::tuple<const char*, FloatOperator::Type, std::vector<std::string>> levels[] = {
        {")(+1", FloatOperator::Type::Adition, {")(", "1"}},
        {"min(1)(2)", FloatOperator::Type::Min, {"1)(2"}},
        {"max((1),(2,3))", FloatOperator::Type::Max, {"(1)", "(2,3)"}},
        {"((a)*(b))-(c)", FloatOperator::Type::Subtraction, {"((a)*(b))", "(c)"}},
        {"+-(x)^2", FloatOperator::Type::Subtraction, {"", "(x)^2"}},
    };
    for (const auto& [formula, type, children] : levels) {
        level = FloatOperator::ParseFormula(formula);
        ASSERT_TRUE(level) << formula;
        EXPECT_EQ(level->type, type) << formula;
        EXPECT_EQ(level->childrenFormula, children) << formula;
    }
    // Cutting a level does not validate its pieces. The formula fails when the piece )( is read on
    // its own.
    EXPECT_FALSE(FloatOperator::IsParseable(")(+1"));
    EXPECT_FALSE(FloatOperator::IsParseable("min(1)(2)"));
    // The piece (2,3) loses its outer pair, and the comma left inside groups digits, so it reads
    // as 23 and max(1, 23) is 23.
    EXPECT_EQ(Eval("max((1),(2,3))"), 23.0f);
}

TEST(FloatOperatorTest, VariablesAreReadAtEachEvaluationAndDivisionByZeroFollowsFloats) {
    float x = 1;
    FloatOperator::Context ctx{{"x", [&x] { return x; }}};
    auto op = FloatOperator::FromFormula("x*10", &ctx);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->Value(), 10);
    // The tree holds the getter and not the value it returned, so changing x is enough and nothing
    // is parsed again.
    x = 2;
    EXPECT_EQ(op->Value(), 20);
    EXPECT_TRUE(std::isinf(*Eval("1/0")));
    EXPECT_TRUE(std::isnan(*Eval("0/0")));
    EXPECT_TRUE(std::isnan(*Eval("1%0")));
    // The arguments here are min, max, value, unlike clamp(x,0,1) in a formula, where the value
    // comes first.
    auto clamp = FloatOperator::Clamp(FloatOperator::Constant(0), FloatOperator::Constant(1),
                                      FloatOperator::Constant(5));
    EXPECT_EQ(clamp.Value(), 1);
    EXPECT_EQ(clamp.children[0].constantValue, 5);  // stored as value, min, max
}

// Tree and flattened form agree exactly: NaN where the other is NaN, the same bits otherwise (the
// sign of zero included).
::testing::AssertionResult SameValue(float tree, float compiled) {
    // NaN is dealt with first because two NaNs may differ in their bits.
    if (std::isnan(tree) && std::isnan(compiled)) return ::testing::AssertionSuccess();
    // Comparing with == would take 0.0 and -0.0 as equal, so the bits are compared.
    if (std::bit_cast<std::uint32_t>(tree) == std::bit_cast<std::uint32_t>(compiled))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "tree " << tree << ", compiled " << compiled;
}

TEST(CompiledFormulaTest, GivesTheTreesValuesBitForBit) {
    // Dividing 1 by a zero result turns the zero's sign into plus or minus infinity, which makes a
    // wrong sign easy to see. Calls with too few or too many arguments are listed too, since both
    // forms must treat them alike.
    const char* formulas[] = {"x",
                              "2*x^2 - 3*x + 1 + max(x, 1) * min(x/3, 4) - (x+2)/(x+5)",
                              "x^x^2",
                              "round(x)+floor(x)-ceil(x)",
                              "clamp(x, -1, 1)",
                              "clamp(x, 1)",
                              "min()",
                              "x%0.7-x%-3",
                              "1/x",
                              "x-x-x-x",
                              "2^3^2*x",
                              "max(x,y,-x)*y",
                              "round(x, 5, 6)",
                              "(((1+2)))*x",
                              "10/(x-x)",
                              "0/0+x",
                              "1/(x*0+x*0)",  // -0 + -0 is -0, but the tree's sum starts from +0
                              "1/(x*0+0)",
                              "1/(x*0+x*0+x*0)",
                              "1/(x*0-0)",
                              "1/(0-x*0)",
                              "1/(x*0*1)",
                              "min(x, 0/0)",
                              "max(0/0, x, y)",
                              "min(x,y)+max(y,x)",
                              "1/min(x*0, 0)",
                              "clamp(0/0, x, y)"};
    float x = 0, y = 0;
    FloatOperator::Context ctx{{"x", [&x] { return x; }}, {"y", [&y] { return y; }}};
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (const char* f : formulas) {
        auto tree = FloatOperator::FromFormula(f, &ctx);
        ASSERT_TRUE(tree) << f;
        // Built once per formula and then used for all inputs, so it has to read the variables at
        // each Value and must not fix them when it is built.
        CompiledFloatFormula compiled(*tree);
        // The inputs take in halves for round, both zeros, a subnormal (1e-40) and 1e30, whose
        // square overflows to infinity.
        for (float v : {-3.5f, -2.5f, -1.0f, -0.0f, 0.0f, 0.25f, 2.5f, 7.0f, 1e30f, 1e-40f, inf, -inf, nan}) {
            x = v;
            y = 2 * v - 1;
            EXPECT_TRUE(SameValue(tree->Value(), compiled.Value())) << f << " at " << v;
        }
    }
    // The loop shows that the two forms agree; this fixes the value itself. Each x*0 is -0, and a
    // sum that started from the first child would stay -0 and give -infinity. Starting from +0
    // makes it +0, hence +infinity.
    x = -2.5f;
    auto sum = FloatOperator::FromFormula("1/(x*0+x*0)", &ctx);
    EXPECT_EQ(CompiledFloatFormula(*sum).Value(), inf);
}

// A NaN child never replaces the fold's current value, wherever it stands among the children; the
// fold starts from the largest (smallest) finite float.
TEST(FloatOperatorTest, MinAndMaxPassOverNaN) {
    // When all children are NaN, the starting value comes through: -MaxValue for max and MaxValue
    // for min. The same happens in min(0/0, 1/0), because infinity is not smaller than the start.
    const std::pair<const char*, float> cases[] = {
        {"max(5, 0/0, -2.5)", 5},
        {"min(5, 0/0)", 5},
        {"min(0/0, 5)", 5},
        {"max(0/0, -1, 0/0)", -1},
        {"min(3, x, 1)", 1},
        {"max(x)", -Mathf::MaxValue},
        {"min(0/0)", Mathf::MaxValue},
        {"min(0/0, 1/0)", Mathf::MaxValue},
        {"max(-1/0, 2)", 2},
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FloatOperator::Context ctx{{"x", [nan] { return nan; }}};
    for (auto [formula, expect] : cases) {
        auto tree = FloatOperator::FromFormula(formula, &ctx);
        ASSERT_TRUE(tree) << formula;
        EXPECT_EQ(tree->Value(), expect) << formula;
        EXPECT_EQ(CompiledFloatFormula(*tree).Value(), expect) << formula;
    }
}

// Only a literal too large reads as infinity; one too small reads as the nearest float: a
// subnormal, or zero below half the smallest subnormal.
TEST(FloatOperatorTest, LiteralsTooSmallReadAsZeroOrSubnormal) {
    // Small numbers are spelled out with zeros because the formula parser refuses a negative
    // exponent. The digits follow the given zeros, so tiny(40, "1") is 1e-41.
    auto tiny = [](int zeros, const char* digits) { return "0." + std::string(zeros, '0') + digits; };
    struct Case {
        std::string text;
        float expect;
    };
    // The smallest subnormal is about 1.4e-45. tiny(44, "1") is 1e-45, more than half of that, and
    // rounds up to it; tiny(45, "1") is 1e-46 and falls to zero. At the other end, 3.4028234e38
    // still rounds to the largest float, while 3.4028236e38 lies past the rounding limit.
    const std::vector<Case> cases{
        {tiny(45, "1"), 0.0f},
        {tiny(300, "7"), 0.0f},
        {tiny(40, "1"), 1e-41f},
        {tiny(44, "1"), std::numeric_limits<float>::denorm_min()},
        {"1" + std::string(39, '0'), std::numeric_limits<float>::infinity()},
        {"3.4028236e38", std::numeric_limits<float>::infinity()},
        {"1e400", std::numeric_limits<float>::infinity()},
        {"3.4028234e38", Mathf::MaxValue},
    };
    for (const Case& c : cases) {
        auto v = Eval(c.text);
        ASSERT_TRUE(v) << c.text;
        // The bits are compared so that a result of -0 would not pass for 0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*v), std::bit_cast<std::uint32_t>(c.expect)) << c.text;
    }
    // A signed literal (reachable through the parser's own reader) keeps its sign when it underflows.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*detail::ReadFloat("-1e-50")),
              std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(*detail::ReadFloat("-1e50"), -std::numeric_limits<float>::infinity());
}

// Long formulas parse to the same trees as short ones; nesting deeper than the limit is refused.
TEST(FloatOperatorTest, LongFormulasParseWhole) {
    std::string flat = "1";
    for (int i = 0; i < 100000; ++i) flat += "+x";
    FloatOperator::Context ctx{{"x", [] { return 2.0f; }}};
    auto op = FloatOperator::FromFormula(flat, &ctx);
    ASSERT_TRUE(op);
    // All terms become children of one node, so the length of a sum adds no depth. The value is 1
    // + 100000 * 2 = 200001, which a float holds exactly.
    EXPECT_EQ(op->children.size(), 100001u);
    EXPECT_EQ(op->Value(), 200001.0f);
    std::string groups = "((((1))))";
    for (int i = 0; i < 20000; ++i) groups += "*((((x))))";
    op = FloatOperator::FromFormula(groups, &ctx);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->children.size(), 20001u);
    // The redundant pairs around x leave no node of their own: the child is the variable itself.
    EXPECT_EQ(op->children[1].type, FloatOperator::Type::Variable);
    std::string nested;
    // Each level adds x = 2 to the one inside it, so 400 levels around the 1 give 801.
    for (int i = 0; i < 400; ++i) nested += "(x+";
    nested += "1" + std::string(400, ')');
    op = FloatOperator::FromFormula(nested, &ctx);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->Value(), 801.0f);
    // Depth counts along one path, not over the whole formula: three copies side by side, each 400
    // deep, are still accepted.
    EXPECT_TRUE(FloatOperator::IsParseable("(" + nested + "+" + nested + ")*(" + nested + ")", &ctx));
    std::string tooDeep;
    // 2000 real levels are refused, so the limit lies somewhere between this and the 400 accepted
    // above.
    for (int i = 0; i < 2000; ++i) tooDeep += "(1+";
    tooDeep += "1" + std::string(2000, ')');
    EXPECT_FALSE(FloatOperator::IsParseable(tooDeep, &ctx));
}

TEST(IntOperatorTest, WholeNumberRules) {
    // Division drops the fraction towards zero, so -7/2 is -3. Dividing by zero gives 0, and a
    // remainder by zero gives back the left side. Sums wrap on overflow. In the last row the
    // division comes first: 1/-1 is -1, and taking it away adds 1.
    const std::pair<const char*, int> cases[] = {{"7/2", 3},
                                                 {"-7/2", -3},
                                                 {"7%3", 1},
                                                 {"5/0", 0},
                                                 {"5%0", 5},
                                                 {"10-3-2", 5},
                                                 {"2*3*4", 24},
                                                 {"min(3,x,9)", 3},
                                                 {"clamp(x,0,2)", 2},
                                                 {"1,000", 1000},
                                                 {"1e3", 1000},
                                                 {"2147483647+1", -2147483647 - 1},
                                                 {"-2147483647-1/-1", -2147483647 + 1}};
    for (auto [f, expect] : cases) {
        IntOperator::Context ctx{{"x", [] { return 4; }}};
        auto op = IntOperator::FromFormula(f, &ctx);
        ASSERT_TRUE(op) << f;
        EXPECT_EQ(op->Value(), expect) << f;
    }
    // A fraction is refused, not cut down to 2.
    EXPECT_FALSE(IntOperator::IsParseable("2.5"));
    // Whole numbers are read from their digits, never through a double.
    const std::pair<const char*, std::optional<int>> literals[] = {
        {"0.99999999999999999", std::nullopt},
        {"2147483647.0000000001", std::nullopt},
        {"1.00000000000000001e1", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.5e1", 15},
        {"16777217", 16777217},
        {"2,147,483,647", 2147483647},
        {"0.0e99999999999999999999", 0},
        {"000120.000", 120},
        {"1e9", 1000000000},
        {"1e10", std::nullopt},
    };
    // As a double, 0.99999999999999999 would round to 1 and pass for a whole number. 1.5e1 is
    // accepted because its exponent leaves no fraction, and zero stays zero whatever the exponent.
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold.
    for (auto [text, expect] : literals) {
        auto op = IntOperator::FromFormula(text);
        ASSERT_EQ(op.has_value(), expect.has_value()) << text;
        if (op) {
            EXPECT_EQ(op->Value(), *expect) << text;
        }
    }
    // Read as a formula, this would be a minus and the literal 2147483648, which is refused above.
    // The reader takes sign and digits together, so the smallest int can be read.
    EXPECT_EQ(detail::ReadInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_FALSE(IntOperator::IsParseable("2^3"));
    EXPECT_FALSE(IntOperator::IsParseable("round(2)"));
}

TEST(FloatModifierTest, SnapFormulaAndCurve) {
    FloatModifier snap;
    snap.type = FloatModifier::Type::SnapToInt;
    EXPECT_TRUE(snap.IsConfigured());
    EXPECT_EQ(snap.Modify(0.996f), 1.0f);
    EXPECT_EQ(snap.Modify(2.004f), 2.0f);
    // 0.98 is 0.02 away from 1 and stays, while 0.996 is 0.004 away and snaps, so the default
    // treshold lies between the two.
    EXPECT_EQ(snap.Modify(0.98f), 0.98f);
    EXPECT_EQ(snap.Modify(2.5f), 2.5f);
    // With no distance left to snap within, the modifier counts as not configured.
    snap.treshold = 0;
    EXPECT_FALSE(snap.IsConfigured());

    FloatModifier calc;
    calc.type = FloatModifier::Type::Calculator;
    calc.formula = "x*2+1";
    EXPECT_TRUE(calc.IsConfigured());
    EXPECT_EQ(calc.Modify(3), 7);
    calc.formula = "x";  // the first tree is kept
    EXPECT_EQ(calc.Modify(1), 3);
    FloatModifier copy = calc;  // a copy builds its own tree from its own formula
    EXPECT_EQ(copy.Modify(5), 5);
    EXPECT_EQ(calc.Modify(5), 11);
    calc.formula = "1+a";
    FloatModifier bad = calc;
    EXPECT_FALSE(bad.IsConfigured());

    // The configured check keeps its answer for a formula text and follows every change of it.
    FloatModifier check;
    check.type = FloatModifier::Type::Calculator;
    // Repeating a text asks for an answer that may already be kept, and changing it must not bring
    // back the old one. The empty text counts as configured because it parses, to 0.
    for (auto [formula, parses] : {std::pair{"x*2", true},
                                   {"x*2", true},
                                   {"1+a", false},
                                   {"1+a", false},
                                   {"", true},
                                   {"(x", false},
                                   {"clamp(x,0,1)", true}}) {
        check.formula = formula;
        EXPECT_EQ(check.IsConfigured(), parses) << formula;
    }
    check.type = FloatModifier::Type::SnapToInt;
    EXPECT_TRUE(check.IsConfigured());

    FloatModifier curve;
    // The type is left at its default, which uses the curve; without a curve set there is nothing
    // to apply.
    EXPECT_FALSE(curve.IsConfigured());
    curve.scaledAnimationCurve.min = 2;
    curve.scaledAnimationCurve.max = 4;
    curve.scaledAnimationCurve.animationCurve = AnimationCurve::Constant(0, 1, 0.5f);
    EXPECT_TRUE(curve.IsConfigured());
    // The curve gives 0.5 everywhere, which is scaled between min and max: 2 + 0.5 * (4 - 2) = 3.
    EXPECT_EQ(curve.Modify(0.3f), 3.0f);
}

TEST(IntegerModifierTest, FormulaWithX) {
    IntegerModifier m;
    m.formula = "x*x-1";
    EXPECT_TRUE(m.IsConfigured());
    EXPECT_EQ(m.Modify(4), 15);
    // x is the one name this test sees the modifier accept; y is unknown, so the formula does not
    // parse.
    m.formula = "y";
    IntegerModifier bad = m;
    EXPECT_FALSE(bad.IsConfigured());

    // As for FloatModifier, the answer is kept per formula text and follows every change of it,
    // assignment included.
    IntegerModifier check;
    for (auto [formula, parses] : {std::pair{"x*2", true}, {"x*2", true}, {"1+a", false}, {"1+a", false},
                                   {"(x", false}, {"x+1", true}}) {
        check.formula = formula;
        EXPECT_EQ(check.IsConfigured(), parses) << formula;
    }
    // check last answered true, for x+1. The assignment brings in the formula y, and the kept
    // answer must not survive it.
    check = bad;
    EXPECT_FALSE(check.IsConfigured());
}

}  // namespace
