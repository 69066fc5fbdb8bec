// Fuzzes the flattened formula against the tree it was built from: the input bytes grow a random
// formula (operators, functions, awkward literals, variables) and pick the x values; both forms must
// give the same value, bit for bit, with any NaN matching any NaN.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "korvelutils/values/compiled_formula.hpp"
#include "korvelutils/values/float_operator.hpp"

namespace {

struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t Next() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
};

// Literals that test the edges: zeros of both signs (made by arithmetic), the largest float, a
// subnormal, a literal that underflows to 0, NaN and the infinities.
const char* const kLeaves[] = {"x",
                               "y",
                               "0",
                               "1",
                               "2",
                               "0.5",
                               "-x",
                               "x*0",
                               "-x*0",
                               "0/0",
                               "1/0",
                               "3.4028235e38",
                               "1e38",
                               "0.00000000000000000000000000000000000000000001",
                               "0.00000000000000000000000000000000000000000000000001"};
const char* const kOperators = "+-*/%^";
const char* const kFunctions[] = {"min", "max", "clamp", "round", "floor", "ceil"};

std::string Formula(Bytes& in, int depth) {
    const std::uint8_t c = in.Next();
    if (depth > 6 || in.size == 0 || c % 8 < 3) return kLeaves[in.Next() % std::size(kLeaves)];
    if (c % 8 < 6) {  // two or three operands, grouped or left to precedence
        std::string f = Formula(in, depth + 1);
        for (int k = 0, n = 1 + (c >> 7); k < n; ++k) f += kOperators[in.Next() % 6] + Formula(in, depth + 1);
        return (c & 0x40) ? "(" + f + ")" : f;
    }
    std::string f = kFunctions[in.Next() % std::size(kFunctions)];
    f += "(";
    for (int k = 0, n = in.Next() % 5; k < n; ++k) f += (k ? "," : "") + Formula(in, depth + 1);
    return f + ")";
}

bool Same(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    const std::string formula = Formula(in, 0);
    float x = 0, y = 0;
    KorvelUtils::FloatOperator::Context ctx{{"x", [&x] { return x; }}, {"y", [&y] { return y; }}};
    auto tree = KorvelUtils::FloatOperator::FromFormula(formula, &ctx);
    if (!tree) return 0;
    KorvelUtils::CompiledFloatFormula compiled(*tree);
    const float inf = std::numeric_limits<float>::infinity();
    auto check = [&](float at) {
        x = at;
        y = 1 - at;
        const float a = tree->Value(), b = compiled.Value();
        if (!Same(a, b)) {
            std::fprintf(stderr, "%s at x = %a: tree %a, compiled %a\n", formula.c_str(), at, a, b);
            __builtin_trap();
        }
    };
    for (float at : {-2.5f, -0.0f, 0.0f, 1.0f, 3.0f, inf, -inf, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::denorm_min()})
        check(at);
    while (in.size >= 4) {  // the rest of the input: x values of its own
        float at;
        std::memcpy(&at, in.data, 4);
        in.data += 4, in.size -= 4;
        check(at);
    }
    return 0;
}
