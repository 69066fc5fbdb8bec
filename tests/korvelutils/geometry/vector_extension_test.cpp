/*
 * Checks the free helper functions for 2D, 3D and 4D vectors, in float and, where they exist,
 * integer kinds. Component-wise behaviour is written once as typed tests that run for each kind,
 * using Make to build inputs from four numbers and Parts to read components back. Plain tests then
 * cover what differs between kinds: integer division and overflow, floating-point division,
 * rounding, interpolation, magnitudes, angles and quarter turns. Integer results must be exact or
 * throw std::out_of_range.
 */
#include "korvelutils/geometry/vector_extension.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace KorvelUtils;
namespace VE = KorvelUtils::VectorExtension;

/// A vector of kind V from the first components of `c`.
template <VectorKind V>
V Make(std::array<ScalarOf<V>, 4> c) {
    // Components are written through the member pointers in VectorTraits. Numbers beyond the
    // dimension are ignored, so one list of four serves every kind.
    V v{};
    for (std::size_t i = 0; i < DimensionOf<V>; ++i) v.*(VectorTraits<V>::parts[i]) = c[i];
    return v;
}

template <VectorKind V>
std::vector<ScalarOf<V>> Parts(V v) {
    // The reverse of Make: reads the components in trait order into a list that can be compared
    // with a resized expectation.
    std::vector<ScalarOf<V>> out;
    for (auto part : VectorTraits<V>::parts) out.push_back(v.*part);
    return out;
}

// ---- One table of component-wise cases, run over all five kinds ----

template <typename V>
class ComponentWise : public ::testing::Test {};
using Kinds = ::testing::Types<Vector2, Vector2Int, Vector3, Vector3Int, Vector4>;
// Registers each typed test below once per kind, so a body must compile for all five.
TYPED_TEST_SUITE(ComponentWise, Kinds);

TYPED_TEST(ComponentWise, ArithmeticAndDistances) {
    using V = TypeParam;
    using S = ScalarOf<V>;
    const V a = Make<V>({1, -2, 3, -4});
    const V b = Make<V>({4, 2, -1, 0});
    const std::size_t n = DimensionOf<V>;

    // Expectations are written for four components and cut to the dimension. In the float case -4
    // * 0 gives negative zero, which still compares equal to 0.
    std::vector<S> abs{1, 2, 3, 4}, prod{4, -4, -3, 0};
    abs.resize(n);
    prod.resize(n);
    EXPECT_EQ(Parts(VE::Abs(a)), abs);
    EXPECT_EQ(Parts(VE::ScaledBy(a, b)), prod);

    // Differences per axis are 3, 4, -4, 4.
    const S sqr[] = {0, 0, 25, 41, 57};
    // These tables are indexed by dimension, so their first two slots are padding. Squares add up
    // as 9 + 16 = 25, then 41 and 57; absolute differences as 3 + 4 = 7, then 11 and 15.
    const S manhattan[] = {0, 0, 7, 11, 15};
    EXPECT_EQ(VE::SqrDistanceTo(a, b), sqr[n]);
    EXPECT_FLOAT_EQ(VE::DistanceTo(a, b), std::sqrt(static_cast<float>(sqr[n])));
    EXPECT_FLOAT_EQ(VE::DistanceTo(b, a), VE::DistanceTo(a, b));
    EXPECT_EQ(VE::ManhatanDistanceTo(a, b), manhattan[n]);
    const S magnitude[] = {0, 0, 3, 6, 10};
    EXPECT_EQ(VE::ManhatanMagnitude(a), magnitude[n]);
}

TYPED_TEST(ComponentWise, CopiesWithOneComponentChanged) {
    using V = TypeParam;
    using S = ScalarOf<V>;
    const V v = Make<V>({1, 2, 3, 4});
    EXPECT_EQ(VE::WithX(v, 9), Make<V>({9, 2, 3, 4}));
    EXPECT_EQ(VE::WithY(v, 9), Make<V>({1, 9, 3, 4}));
    // The second argument may be a value or a callable; a callable receives the old component, so
    // 2 becomes 20.
    EXPECT_EQ(VE::WithY(v, [](S c) { return c * 10; }), Make<V>({1, 20, 3, 4}));
    EXPECT_EQ(VE::WithInvertedX(v), Make<V>({-1, 2, 3, 4}));
    EXPECT_EQ(VE::WithInvertedY(v), Make<V>({1, -2, 3, 4}));
    EXPECT_EQ(VE::ProjectedToX(v), Make<V>({1, 0, 0, 0}));
    EXPECT_EQ(VE::ProjectedToY(v), Make<V>({0, 2, 0, 0}));
    // The condition is resolved at compile time for each kind, so the z calls are never
    // instantiated for 2D vectors, which have no such component. The same holds for w below.
    if constexpr (DimensionOf<V> >= 3) {
        EXPECT_EQ(VE::WithZ(v, 9), Make<V>({1, 2, 9, 4}));
        EXPECT_EQ(VE::WithZ(v, [](S c) { return -c; }), Make<V>({1, 2, -3, 4}));
        EXPECT_EQ(VE::WithInvertedZ(v), Make<V>({1, 2, -3, 4}));
        EXPECT_EQ(VE::ProjectedToZ(v), Make<V>({0, 0, 3, 0}));
    }
    if constexpr (DimensionOf<V> == 4) {
        EXPECT_EQ(VE::WithW(v, 9), Make<V>({1, 2, 3, 9}));
        EXPECT_EQ(VE::WithW(v, [](S c) { return c + 1; }), Make<V>({1, 2, 3, 5}));
        EXPECT_EQ(VE::WithInvertedW(v), Make<V>({1, 2, 3, -4}));
        EXPECT_EQ(VE::ProjectedToW(v), Make<V>({0, 0, 0, 4}));
    }
    // Plane projections are tested on 3D kinds alone, hence the exact comparison instead of a
    // minimum.
    if constexpr (DimensionOf<V> == 3) {
        EXPECT_EQ(VE::ProjectedToXY(v), Make<V>({1, 2, 0, 0}));
        EXPECT_EQ(VE::ProjectedToXZ(v), Make<V>({1, 0, 3, 0}));
        EXPECT_EQ(VE::ProjectedToYZ(v), Make<V>({0, 2, 3, 0}));
    }
}

TYPED_TEST(ComponentWise, OperationsSeeOnlyTheirComponentOnce) {
    using V = TypeParam;
    using S = ScalarOf<V>;
    const V v = Make<V>({1, 2, 3, 4});
    std::vector<S> seen;
    // Logs each component it is given and returns a changed value, so one callable reveals both
    // how often it was called and whether its result was used.
    auto record = [&](S c) {
        seen.push_back(c);
        return c + 1;
    };
    EXPECT_EQ(VE::WithX(v, record), Make<V>({2, 2, 3, 4}));
    // A single entry proves that y and later components were not passed to the operation.
    EXPECT_EQ(seen, std::vector<S>{1});

    seen.clear();
    EXPECT_EQ(VE::WithParts(v, record), Make<V>({2, 3, 4, 5}));
    // A callable with state depends on this order, so walking the components differently would be
    // a visible change.
    std::vector<S> order{1, 2, 3, 4};
    order.resize(DimensionOf<V>);
    EXPECT_EQ(seen, order);  // once each, x first
}

TYPED_TEST(ComponentWise, PartWalksStopEarly) {
    using V = TypeParam;
    using S = ScalarOf<V>;
    int calls = 0;
    auto positive = [&](S c) {
        ++calls;
        return c > 0;
    };
    // The first component settles AnyPart after one call, and the second settles AllParts after
    // two. Later components must not be visited.
    const V mixed = Make<V>({1, -1, 1, 1});
    EXPECT_TRUE(VE::AnyPart(mixed, positive));
    EXPECT_EQ(calls, 1);
    calls = 0;
    EXPECT_FALSE(VE::AllParts(mixed, positive));
    EXPECT_EQ(calls, 2);
    calls = 0;
    EXPECT_TRUE(VE::AllParts(Make<V>({1, 1, 1, 1}), positive));
    // Success of AllParts can be known only after every component has been tested.
    EXPECT_EQ(calls, static_cast<int>(DimensionOf<V>));
    EXPECT_FALSE(VE::AnyPart(Make<V>({-1, -1, -1, -1}), positive));
}

TEST(VectorExtension, IntegerDivisionTruncatesAndZeroDivisorGivesZero) {
    // Quotients round toward zero, so -7 / 2 is -3 and not the -4 that rounding down would give.
    EXPECT_EQ(VE::DividedBy(Vector2Int{7, -7}, Vector2Int{2, 2}), (Vector2Int{3, -3}));
    // A zero divisor affects its own axis alone: x becomes 0 while y is still 5 / 5 = 1.
    EXPECT_EQ(VE::DividedBy(Vector2Int{5, 5}, Vector2Int{0, 5}), (Vector2Int{0, 1}));
    EXPECT_EQ(VE::DividedBy(Vector3Int{-9, 9, 4}, Vector3Int{4, -4, 0}), (Vector3Int{-2, -2, 0}));
    // The one quotient that does not fit an int is rejected rather than wrapped.
    const int lowest = std::numeric_limits<int>::min();
    // Negating the lowest int gives 2147483648, one more than an int can hold. The next check
    // shows that the lowest value itself is accepted with another divisor.
    EXPECT_THROW((void)VE::DividedBy(Vector2Int{lowest, 6}, Vector2Int{-1, -1}), std::out_of_range);
    EXPECT_EQ(VE::DividedBy(Vector2Int{lowest, 6}, Vector2Int{1, -1}), (Vector2Int{lowest, -6}));
}

TEST(VectorExtension, FloatDivisionFollowsFloatingPoint) {
    // Unlike the integer kinds, floats keep the IEEE results: 1 / 0 and -1 / 0 are infinities and
    // 0 / 0 is NaN. NaN never equals itself, so z needs isnan.
    Vector3 q = VE::DividedBy(Vector3{1, -1, 0}, Vector3{0, 0, 0});
    EXPECT_EQ(q.x, std::numeric_limits<float>::infinity());
    EXPECT_EQ(q.y, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(q.z));
    EXPECT_EQ(VE::DividedBy(Vector4{1, 2, 3, 4}, Vector4{2, 4, 8, 16}), (Vector4{0.5f, 0.5f, 0.375f, 0.25f}));
}

TEST(VectorExtension, IntegerDistancesDoNotOverflow) {
    const int big = std::numeric_limits<int>::max();
    // The difference is about twice the largest int, so it has to be widened before the
    // subtraction, not after it.
    EXPECT_FLOAT_EQ(VE::DistanceTo(Vector2Int{-big, 0}, Vector2Int{big, 0}), 2.0f * static_cast<float>(big));
    EXPECT_FLOAT_EQ(VE::DistanceTo(Vector2Int{1, 2}, Vector2Int{4, -2}), 5.0f);
}

TEST(VectorExtension, IntegerResultsThatDoNotFitAreRejected) {
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const Vector2Int o{0, 0};
    // In range, computed in 64 bits: exact.
    EXPECT_EQ(VE::SqrDistanceTo(o, Vector2Int{46340, 0}), 2147395600);
    // Each axis contributes 30000 squared, 900000000, and the sum still fits below 2147483647.
    EXPECT_EQ(VE::SqrDistanceTo(Vector2Int{-20000, -20000}, Vector2Int{10000, 10000}), 1800000000);
    // Only the differences 3, 0 and 4 are squared, so coordinates at the edge of the range do no
    // harm.
    EXPECT_EQ(VE::SqrDistanceTo(Vector3Int{hi, hi, hi}, Vector3Int{hi - 3, hi, hi - 4}), 25);
    // The distance from the lowest int to -1 is exactly the highest int, the largest result that
    // is accepted.
    EXPECT_EQ(VE::ManhatanDistanceTo(Vector2Int{lo, 0}, Vector2Int{-1, 0}), hi);
    // A clockwise turn maps (x, y) to (y, -x), so the lowest value moves into x without being
    // negated.
    EXPECT_EQ(VE::RotatedBy90Clockwise(Vector2Int{0, lo}), (Vector2Int{lo, 0}));
    EXPECT_EQ(VE::Abs(Vector2Int{-hi, hi}), (Vector2Int{hi, hi}));
    // Out of range: std::out_of_range, never a wrapped value.
    using Thunk = std::function<void()>;
    // Each call is wrapped so that it runs inside the assertion at the end, with its name in the
    // failure message. Several cases miss by one: 32768 squared twice and 65536 * 32768 both give
    // 2147483648. The turns fail because they negate the lowest int; three counterclockwise turns
    // equal one clockwise turn, so the counted form must fail as well.
    const std::pair<const char*, Thunk> rejected[] = {
        {"sqr 46341 apart",
         [&] {
             (void)VE::SqrDistanceTo(o, Vector2Int{46341, 0});
         }},
        {"sqr 32768 each",
         [&] {
             (void)VE::SqrDistanceTo(o, Vector2Int{32768, 32768});
         }},
        {"sqr across int",
         [&] {
             (void)VE::SqrDistanceTo(Vector2Int{lo, 0}, Vector2Int{hi, 0});
         }},
        {"manhattan",
         [&] {
             (void)VE::ManhatanDistanceTo(Vector2Int{lo, 0}, Vector2Int{0, 0});
         }},
        {"manhattan sum",
         [&] {
             (void)VE::ManhatanMagnitude(Vector3Int{hi, 1, 0});
         }},
        {"abs",
         [&] {
             (void)VE::Abs(Vector3Int{0, lo, 0});
         }},
        {"scaled",
         [&] {
             (void)VE::ScaledBy(Vector2Int{65536, 1}, Vector2Int{32768, 1});
         }},
        {"inverted",
         [&] {
             (void)VE::WithInvertedY(Vector2Int{0, lo});
         }},
        {"turn 90",
         [&] {
             (void)VE::RotatedBy90Clockwise(Vector2Int{lo, 0});
         }},
        {"turn 180",
         [&] {
             (void)VE::RotatedBy180Clockwise(Vector2Int{0, lo});
         }},
        {"turn 270",
         [&] {
             (void)VE::RotatedBy270Clockwise(Vector2Int{0, lo});
         }},
        {"counted turn",
         [&] {
             (void)VE::RotatedBy90Counterclockwise(Vector2Int{lo, 0}, 3);
         }},
        {"neighbours",
         [&] {
             (void)VE::Neighbors(Vector2Int{hi, 0});
         }},
        {"rounded",
         [&] {
             (void)VE::RoundedToInt(Vector3{0, 0, 1e10f});
         }},
        {"rounded NaN",
         [&] {
             (void)VE::RoundedToInt(Vector2{std::nanf(""), 0});
         }},
    };
    for (const auto& [name, thunk] : rejected) EXPECT_THROW(thunk(), std::out_of_range) << name;
}

TEST(VectorExtension, ThreeDimensionalCoreMembersStillServe) {
    // DistanceTo and WithX(operation) of 3D vectors come from the core helpers.
    EXPECT_FLOAT_EQ(VE::DistanceTo(Vector3{0, 0, 0}, Vector3{3, 4, 0}), 5.0f);
    EXPECT_EQ(VE::WithX(Vector3{2, 5, 1}, [](float x) { return -x; }), (Vector3{-2, 5, 1}));
    EXPECT_EQ(VE::WithX(Vector3{2, 5, 1}, 7.0f), (Vector3{7, 5, 1}));
}

// ---- Rounding: halves go to the even neighbour ----

struct RoundCase {
    float in;
    int out;
};

TEST(VectorExtension, RoundingSendsHalvesToEven) {
    // The halves are exact in binary, so they are true ties: 2.5 goes down to 2 and 3.5 up to 4.
    // Values beside a tie, such as 0.49 and 2.51, go to the nearest integer.
    const RoundCase cases[] = {{2.5f, 2},  {3.5f, 4},  {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
                               {0.49f, 0}, {2.51f, 3}, {-0.5f, 0},  {-1.2f, -1}, {7.0f, 7}};
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.in));
        // The negated second component checks that rounding is symmetric around zero.
        EXPECT_EQ(VE::RoundedToInt(Vector2{c.in, -c.in}), (Vector2Int{c.out, -c.out}));
        EXPECT_EQ(VE::RoundedToInt(Vector3{0, c.in, 0}).y, c.out);
        // Comparing floats with == treats negative zero as 0, so the -0.5 case passes whichever
        // sign the zero has.
        EXPECT_EQ(VE::Rounded(Vector2{c.in, 0}).x, static_cast<float>(c.out));
        EXPECT_EQ(VE::Rounded(Vector3{0, 0, c.in}).z, static_cast<float>(c.out));
    }
    EXPECT_EQ(VE::Rounded(Vector2{2.5f, -2.5f}), (Vector2{2, -2}));
    EXPECT_EQ(VE::Rounded(Vector2{3.5f, 0.49f}), (Vector2{4, 0}));
    EXPECT_EQ(VE::RoundedToInt(Vector3{1.5f, 2.5f, -3.5f}), (Vector3Int{2, 2, -4}));
}

// ---- Lerp and magnitude ----

TEST(VectorExtension, LerpClampsItsParameter) {
    const Vector3 a{1, 2, 3}, b{5, -2, 7};
    EXPECT_EQ(VE::LerpedTo(a, b, 1.5f), b);
    EXPECT_EQ(VE::LerpedTo(a, b, -0.5f), a);
    // A quarter of the difference (4, -4, 4) is (1, -1, 1), which added to the start gives (2, 1,
    // 4).
    EXPECT_EQ(VE::LerpedTo(a, b, 0.25f), (Vector3{2, 1, 4}));
    EXPECT_EQ(VE::LerpedTo(Vector2{0, 0}, Vector2{4, 8}, 2.0f), (Vector2{4, 8}));
    EXPECT_EQ(VE::LerpedTo(Vector2{0, 0}, Vector2{4, 8}, 0.5f), (Vector2{2, 4}));
}

TEST(VectorExtension, WithMagnitudeKeepsDirectionAndZeroStaysZero) {
    // The length 5 is scaled to 10, which doubles both components.
    EXPECT_EQ(VE::WithMagnitude(Vector2{3, 4}, 10), (Vector2{6, 8}));
    // A zero vector has no direction to keep, so it stays zero whatever magnitude is requested.
    EXPECT_EQ(VE::WithMagnitude(Vector2{0, 0}, 5), (Vector2{0, 0}));
    EXPECT_EQ(VE::WithMagnitude(Vector3{0, 0, 2}, 3), (Vector3{0, 0, 3}));
    // At or below the normalising threshold the vector counts as zero.
    EXPECT_EQ(VE::WithMagnitude(Vector3{1e-6f, 0, 0}, 3), (Vector3{0, 0, 0}));
}

// ---- 2D turns and angles ----

TEST(VectorExtension, RotatedByTurnsCounterclockwise) {
    Vector2 r = VE::RotatedBy(Vector2{1, 0}, 90);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    // With a pivot, the offset (1, 0) is what turns. It becomes (-1, 0), and adding the pivot (1,
    // 1) back gives (0, 1).
    Vector2 about = VE::RotatedBy(Vector2{2, 1}, 180, Vector2{1, 1});
    EXPECT_NEAR(about.x, 0.0f, 1e-6f);
    EXPECT_NEAR(about.y, 1.0f, 1e-6f);
    Vector2 back = VE::RotatedBy(Vector2{3, 4}, -30);
    // 0.5235988 is 30 degrees in radians. The signs of the sine terms are those of a clockwise
    // turn, which a negative angle means here.
    EXPECT_NEAR(back.x, 3 * std::cos(0.5235988f) + 4 * std::sin(0.5235988f), 1e-5f);
    EXPECT_NEAR(back.y, -3 * std::sin(0.5235988f) + 4 * std::cos(0.5235988f), 1e-5f);
}

// The reference direction is left empty in the first table, whose loop does not read it.
struct AngleCase {
    Vector2 v, from;
    float angle;
};

TEST(VectorExtension, CounterclockwiseAngles) {
    // Angles run from 0 up to 360, so straight down is 270 and not -90. The zero vector reports 0.
    const AngleCase fromRight[] = {{{1, 0}, {}, 0},    {{0, 1}, {}, 90}, {{-1, 0}, {}, 180},
                                   {{0, -1}, {}, 270}, {{0, 0}, {}, 0},  {{1, -1}, {}, 315}};
    for (const AngleCase& c : fromRight) EXPECT_NEAR(VE::AngleCounterClockwiseFromRight(c.v), c.angle, 1e-4f);

    // The angle is measured from the second vector to the first, so swapping them turns 90 into
    // 270. For (-1, 0) from (0, -1), 180 - 270 = -90 wraps to 270.
    const AngleCase between[] = {{{0, -1}, {1, 0}, 270},  {{0, 1}, {1, 0}, 90}, {{1, 0}, {0, 1}, 270},
                                 {{-1, 0}, {0, -1}, 270}, {{1, 1}, {1, 1}, 0},  {{0, 0}, {1, 0}, 0}};
    for (const AngleCase& c : between) EXPECT_NEAR(VE::AngleCounterClockwise(c.v, c.from), c.angle, 1e-4f);
}

// ---- Integer quarter turns ----

TEST(VectorExtension, QuarterTurns) {
    EXPECT_EQ(VE::RotatedBy90Clockwise(Vector2Int{1, 0}), (Vector2Int{0, -1}));
    EXPECT_EQ(VE::RotatedBy270Clockwise(Vector2Int{1, 0}), (Vector2Int{0, 1}));
    EXPECT_EQ(VE::RotatedBy180Clockwise(Vector2Int{2, 3}), (Vector2Int{-2, -3}));
    EXPECT_EQ(VE::RotatedBy90Counterclockwise(Vector2Int{1, 0}, 1), (Vector2Int{0, 1}));
}

TEST(VectorExtension, CountedQuarterTurnsMatchRepeatedTurns) {
    const Vector2Int v{2, 5};
    // Holds the result of turning one step at a time, as the reference for the counted form.
    // Counts up to 9 pass the full circle of four turns twice.
    Vector2Int clockwise = v;
    for (int times = 0; times <= 9; ++times) {
        SCOPED_TRACE(times);
        EXPECT_EQ(VE::RotatedBy90Clockwise(v, times), clockwise);
        // Turning back the same count undoes it, and a negative count turns the other way.
        EXPECT_EQ(VE::RotatedBy90Counterclockwise(clockwise, times), v);
        EXPECT_EQ(VE::RotatedBy90Clockwise(v, -times), VE::RotatedBy90Counterclockwise(v, times));
        EXPECT_EQ(VE::RotatedBy90Counterclockwise(v, -times), clockwise);
        // Has to come last, so that the reference has made exactly as many turns as the count
        // being checked.
        clockwise = VE::RotatedBy90Clockwise(clockwise);
    }
}

TEST(VectorExtension, IntegerToThreeDimensions) {
    EXPECT_EQ(VE::ToVec3(Vector2Int{2, -3}), (Vector3{2.0f, -3.0f, 0.0f}));
}

}  // namespace
