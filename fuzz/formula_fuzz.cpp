// Fuzzes the formula parser and evaluator: scene data is outside input, so no text may crash,
// hang or read outside itself.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "korvelutils/values/compiled_formula.hpp"
#include "korvelutils/values/float_operator.hpp"
#include "korvelutils/values/int_operator.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    float x = 1.5f;
    KorvelUtils::FloatOperator::Context fctx{{"x", [&x] { return x; }}, {"y", [] { return -2.0f; }}};
    if (auto op = KorvelUtils::FloatOperator::FromFormula(text, &fctx)) {
        KorvelUtils::CompiledFloatFormula compiled(*op);
        for (float at : {1.5f, -7.25f, 0.0f}) {
            x = at;
            float a = op->Value(), b = compiled.Value();
            // The flattened form must give the tree's value exactly, the sign of zero included.
            if (!(std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (a != a && b != b)))
                __builtin_trap();
        }
    }
    KorvelUtils::IntOperator::Context ictx{{"x", [] { return 3; }}, {"n", [] { return -2147483647 - 1; }}};
    if (auto op = KorvelUtils::IntOperator::FromFormula(text, &ictx)) {
        volatile int v = op->Value();
        (void)v;
    }
    return 0;
}
