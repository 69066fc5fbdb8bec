// Fuzzes the colour operations with any channel values (negative, huge, NaN): HSV reads and
// writes, the colour systems and distances, blends and shade rows.
#include <cmath>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "korvelutils/geometry/color_extension.hpp"
#include "korvelutils/geometry/color_utils.hpp"

using namespace KorvelUtils;
using namespace FuzzInput;
namespace CE = KorvelUtils::ColorExtension;

namespace {

Color AnyColor(FuzzedDataProvider& in) {
    if (in.ConsumeBool())
        return {in.ConsumeProbability<float>(), in.ConsumeProbability<float>(),
                in.ConsumeProbability<float>(), in.ConsumeProbability<float>()};
    return {AnyFloat(in), AnyFloat(in), AnyFloat(in), AnyFloat(in)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Color a = AnyColor(in), b = AnyColor(in);
    const float x = AnyFloat(in);
    const Vector3 hsv = CE::GetHSV(a);
    // A finite hue lies in [0, 1); it is 0 for every grey.
    if (std::isfinite(hsv.x)) Require(hsv.x >= 0.0f && hsv.x < 1.0f);
    if (a.r == a.g && a.g == a.b) Require(hsv.x == 0.0f);
    (void)CE::WithHue(a, x);
    (void)CE::WithSaturation(a, x);
    (void)CE::WithValue(a, x);
    (void)CE::WithLerpedHue(a, x, AnyFloat(in));
    (void)CE::WithLerpedAlfa(a, x, AnyFloat(in));
    (void)CE::LerpedTo(a, b, x);
    (void)Color::HSVToRGB(AnyFloat(in), AnyFloat(in), AnyFloat(in));
    const auto system = static_cast<ColorSystem>(in.ConsumeIntegralInRange<int>(-1, 11));
    (void)CE::ToColorSystemVector(a, system);
    (void)CE::DistanceTo(a, b, system);
    const std::vector<Color> list{a, b, AnyColor(in)};
    (void)CE::ClosestColorIn(AnyColor(in), list, system);
    const int shades = in.ConsumeIntegralInRange<int>(-5, 64);
    Require(ColorUtils::ColorLine(a, b, shades).size() == static_cast<std::size_t>(shades < 0 ? 0 : shades));
    return 0;
}
