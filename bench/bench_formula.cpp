// Evaluating a parsed formula tree, beside the same formula in muparser; parsing long formulas;
// the modifier's configured check that timers make every frame.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

#include "korvelutils/values/compiled_formula.hpp"
#include "korvelutils/values/float_modifier.hpp"
#include "korvelutils/values/float_operator.hpp"

namespace {

// A mid-size formula with one variable that both languages read the same way.
constexpr const char* kFormula = "2*x^2 - 3*x + 1 + max(x, 1) * min(x/3, 4) - (x+2)/(x+5)";

// The parsed tree flattened, as modifiers, timers and springs evaluate it every frame.
void BM_FloatFormulaEval(benchmark::State& state) {
    float x = 0.5f;
    KorvelUtils::FloatOperator::Context ctx{{"x", [&x] { return x; }}};
    auto op = KorvelUtils::FloatOperator::FromFormula(kFormula, &ctx);
    if (!op) {
        state.SkipWithError("formula did not parse");
        return;
    }
    KorvelUtils::CompiledFloatFormula compiled(*op);
    for (auto _ : state) {
        x += 0.001f;
        benchmark::DoNotOptimize(compiled.Value());
    }
}
BENCHMARK(BM_FloatFormulaEval);

// The tree itself, walked node by node.
void BM_FloatFormulaTreeEval(benchmark::State& state) {
    float x = 0.5f;
    KorvelUtils::FloatOperator::Context ctx{{"x", [&x] { return x; }}};
    auto op = KorvelUtils::FloatOperator::FromFormula(kFormula, &ctx);
    if (!op) {
        state.SkipWithError("formula did not parse");
        return;
    }
    for (auto _ : state) {
        x += 0.001f;
        benchmark::DoNotOptimize(op->Value());
    }
}
BENCHMARK(BM_FloatFormulaTreeEval);

void BM_MuparserEval(benchmark::State& state) {
    double x = 0.5;
    mu::Parser p;
    p.DefineVar("x", &x);
    p.SetExpr(kFormula);
    for (auto _ : state) {
        x += 0.001;
        benchmark::DoNotOptimize(p.Eval());
    }
}
BENCHMARK(BM_MuparserEval);

// Formulas of about `size` bytes in five shapes: a flat sum; a sum of products, which the language
// reads as a chain of sums one product deep each; a sum of redundantly wrapped groups; groups nested
// to the left, ((1)+1)+1; and groups nested to the right, (x+(x+1)). Chains and nesting past the
// depth limit are refused.
const char* const kShapes[] = {"flat", "products", "groups", "nested-left", "nested-right"};

std::string LongFormula(int shape, std::size_t size) {
    std::string f;
    if (shape == 3) {
        const std::size_t count = size / 4;
        f.assign(count, '(');
        f += "1";
        for (std::size_t i = 0; i < count; ++i) f += ")+1";
        return f;
    }
    const std::string piece = shape == 0 ? "x+2+" : shape == 1 ? "2*x+" : shape == 2 ? "((((x))))+" : "(x+";
    const std::size_t count = size / (piece.size() + (shape == 4 ? 1 : 0));
    for (std::size_t i = 0; i < count; ++i) f += piece;
    f += "1";
    if (shape == 4) f.append(count, ')');
    return f;
}

void BM_FormulaParse(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    const std::string formula = LongFormula(shape, static_cast<std::size_t>(state.range(1)));
    KorvelUtils::FloatOperator::Context ctx{{"x", [] { return 0.5f; }}};
    for (auto _ : state) benchmark::DoNotOptimize(KorvelUtils::FloatOperator::FromFormula(formula, &ctx));
    state.SetLabel(kShapes[shape]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * formula.size()));
}
BENCHMARK(BM_FormulaParse)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1 << 10, 10 << 10, 100 << 10}})
    ->Unit(benchmark::kMillisecond);

// What a timer asks of each modifier every frame before it publishes.
void BM_FloatModifierIsConfigured(benchmark::State& state) {
    KorvelUtils::FloatModifier modifier;
    modifier.type = KorvelUtils::FloatModifier::Type::Calculator;
    modifier.formula = kFormula;
    for (auto _ : state) benchmark::DoNotOptimize(modifier.IsConfigured());
}
BENCHMARK(BM_FloatModifierIsConfigured);

// What the same check cost when it parsed the formula on every call.
void BM_FloatFormulaIsParseable(benchmark::State& state) {
    KorvelUtils::FloatOperator::Context ctx{{"x", [] { return 0.0f; }}};
    for (auto _ : state) benchmark::DoNotOptimize(KorvelUtils::FloatOperator::IsParseable(kFormula, &ctx));
}
BENCHMARK(BM_FloatFormulaIsParseable);

}  // namespace
