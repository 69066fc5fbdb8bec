// Evaluating a parsed formula tree, beside the same formula in muparser.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include "korvelutils/values/compiled_formula.hpp"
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

}  // namespace
