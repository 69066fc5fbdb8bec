// Fuzzes the vector operations on every kind with any components: integer kinds must give the
// exact result or reject it, never wrap; float kinds must not turn a NaN into an int.
#include <cmath>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "korvelutils/geometry/vector2_utils.hpp"
#include "korvelutils/geometry/vector_extension.hpp"

using namespace KorvelUtils;
using namespace FuzzInput;
namespace VE = KorvelUtils::VectorExtension;

namespace {

// Fills a vector of any kind through the member pointers listed in its traits. The component type
// decides at compile time whether the int or the float extremes are drawn.
template <typename V>
V AnyVector(FuzzedDataProvider& in) {
    V v{};
    for (auto part : VectorTraits<V>::parts) {
        if constexpr (IntVectorKind<V>)
            v.*part = AnyInt(in);
        else
            v.*part = AnyFloat(in);
    }
    return v;
}

template <typename V>
void ComponentWise(FuzzedDataProvider& in) {
    const V a = AnyVector<V>(in), b = AnyVector<V>(in);
    // Each operation has its own Rejectable, so a rejection by one does not skip those after it.
    Rejectable([&] { (void)VE::Abs(a); });
    Rejectable([&] { (void)VE::ScaledBy(a, b); });
    Rejectable([&] { (void)VE::DividedBy(a, b); });
    Rejectable([&] { (void)VE::SqrDistanceTo(a, b); });
    Rejectable([&] { (void)VE::ManhatanDistanceTo(a, b); });
    Rejectable([&] { (void)VE::ManhatanMagnitude(a); });
    Rejectable([&] { (void)VE::WithInvertedX(a); });
    Rejectable([&] { (void)VE::WithInvertedY(a); });
    // For Vector3 this statement is discarded at compile time, so the template does not need a
    // DistanceTo for that kind.
    if constexpr (!std::is_same_v<V, Vector3>) Rejectable([&] { (void)VE::DistanceTo(a, b); });
    if constexpr (IntVectorKind<V>) {
        // An exact squared distance is checked against 64-bit arithmetic.
        Rejectable([&] {
            // This call must come before the 64-bit sum: a rejection leaves the lambda here, and
            // only a returned value is compared. One component differing by 46340 gives
            // 2147395600, which fits an int; 46341 gives 2147488281, which does not and has to be
            // rejected.
            const int sqr = VE::SqrDistanceTo(a, b);
            std::int64_t expected = 0;
            for (auto part : VectorTraits<V>::parts) {
                // Limits at opposite ends differ by up to 2^32 - 1, whose square would not fit
                // here either. An exact int result rules that out, since no difference can then
                // exceed 46340.
                const std::int64_t d = std::int64_t{b.*part} - a.*part;
                expected += d * d;
            }
            Require(sqr == expected);
        });
    }
}

void IntegerTurns(FuzzedDataProvider& in) {
    const Vector2Int v = AnyVector<Vector2Int>(in);
    // One number serves as a turn count, possibly negative or INT_MIN, and further down as a
    // neighbour rule that may match no named value.
    const int times = AnyInt(in);
    Rejectable([&] { (void)VE::RotatedBy90Clockwise(v); });
    Rejectable([&] { (void)VE::RotatedBy180Clockwise(v); });
    Rejectable([&] { (void)VE::RotatedBy270Clockwise(v); });
    Rejectable([&] { (void)VE::RotatedBy90Clockwise(v, times); });
    Rejectable([&] { (void)VE::RotatedBy90Counterclockwise(v, times); });
    Rejectable([&] { (void)VE::Neighbors(v, static_cast<Neighboring2Type>(times)); });
    (void)VE::ToVec3(v);
}

void FloatHelpers(FuzzedDataProvider& in) {
    const Vector2 a = AnyVector<Vector2>(in), b = AnyVector<Vector2>(in);
    const Vector3 c = AnyVector<Vector3>(in);
    const float t = AnyFloat(in);
    // Rounding to int may reject, since NaN and values past the int range have no int equivalent.
    // The remaining helpers are called bare, so they must return for every input without throwing.
    Rejectable([&] { (void)VE::RoundedToInt(a); });
    Rejectable([&] { (void)VE::RoundedToInt(c); });
    (void)VE::Rounded(a);
    (void)VE::LerpedTo(a, b, t);
    (void)VE::WithMagnitude(c, t);
    (void)VE::RotatedBy(a, t);
    (void)VE::RotatedBy(a, t, b);
    (void)VE::AngleCounterClockwiseFromRight(a);
    (void)VE::AngleCounterClockwise(a, b);
    // The curve parameter is not held to 0..1: t can be negative, huge or NaN.
    std::vector<Vector2> points{a, b, AnyVector<Vector2>(in)};
    (void)Vector2Utils::InterpolateBezier(t, points);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // Five vector kinds take 0 to 4, the integer turns take 5, and 6 falls to the default.
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
        case 0:
            ComponentWise<Vector2Int>(in);
            break;
        case 1:
            ComponentWise<Vector3Int>(in);
            break;
        case 2:
            ComponentWise<Vector2>(in);
            break;
        case 3:
            ComponentWise<Vector3>(in);
            break;
        case 4:
            ComponentWise<Vector4>(in);
            break;
        case 5:
            IntegerTurns(in);
            break;
        default:
            FloatHelpers(in);
    }
    return 0;
}
