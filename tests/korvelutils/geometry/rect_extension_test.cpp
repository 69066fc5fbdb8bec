/*
 * Checks the rectangle helpers with small numbers worked out by hand: resizing, moving edges,
 * mirroring, fitting one rectangle to another, and walking the cells of an integer rectangle. The
 * resizing and fitting tests share one rule, that a kept aspect is width / height and the other
 * side follows from it. The cell tests compare the list, the one-pass enumerator and the
 * restartable range, which have to agree on order and on including the far edges.
 */
#include "korvelutils/geometry/rect_extension.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace {

using namespace KorvelUtils;
namespace RE = KorvelUtils::RectExtension;

// A plain function, used below to show that the operation forms accept one as well as a lambda.
float Negate(float v) { return -v; }

TEST(RectExtension, WidthAndHeightWithAndWithoutAspect) {
    const Rect r{0, 0, 4, 2};
    // The aspect is 4 / 2 = 2, so width 8 gives height 8 / 2 = 4. Going from height to width
    // multiplies instead: height 1 gives width 2.
    EXPECT_EQ(RE::WithWidth(r, 8, true), (Rect{0, 0, 8, 4}));
    EXPECT_EQ(RE::WithWidth(r, 8), (Rect{0, 0, 8, 2}));
    EXPECT_EQ(RE::WithHeight(r, 1, true), (Rect{0, 0, 2, 1}));
    EXPECT_EQ(RE::WithHeight(r, 1), (Rect{0, 0, 4, 1}));
    EXPECT_EQ(RE::WithWidth(
                  r, [](float w) { return w * 3; }, true),
              (Rect{0, 0, 12, 6}));
    EXPECT_EQ(RE::WithSize(r, Vector2{5, 6}), (Rect{0, 0, 5, 6}));
    EXPECT_EQ(RE::WithSize(r, [](Vector2 s) { return s * 0.5f; }), (Rect{0, 0, 2, 1}));
}

TEST(RectExtension, DegenerateRectanglesDivideWithoutGuard) {
    EXPECT_EQ(RE::Aspect(Rect{0, 0, 4, 0}), INFINITY);
    EXPECT_TRUE(std::isnan(RE::Aspect(Rect{0, 0, 0, 0})));
    // The aspect is 0 / 0, which is NaN, and dividing the new width by it stays NaN.
    EXPECT_TRUE(std::isnan(RE::WithWidth(Rect{0, 0, 0, 0}, 3, true).height));
    // A flat rectangle keeps its zero height when its width changes with the aspect kept.
    EXPECT_EQ(RE::WithWidth(Rect{0, 0, 4, 0}, 8, true).height, 0.0f);
}

struct PropertyCase {
    const char* name;
    Rect result, expected;
};

TEST(RectExtension, OneComponentOfPositionMinAndMax) {
    const Rect r{1, 2, 3, 4};  // min (1, 2), max (4, 6)
    // Setting a position moves the rectangle and keeps its size. Setting a min or max keeps the
    // opposite edge, so the size changes: min x 0 gives width 4 - 0 = 4, max x 10 gives width 10 -
    // 1 = 9.
    const PropertyCase cases[] = {
        {"WithPosX", RE::WithPosX(r, 10), {10, 2, 3, 4}},
        {"WithPosY", RE::WithPosY(r, 10), {1, 10, 3, 4}},
        {"WithPos", RE::WithPos(r, Vector2{7, 8}), {7, 8, 3, 4}},
        {"WithMinX", RE::WithMinX(r, 0), {0, 2, 4, 4}},
        {"WithMinY", RE::WithMinY(r, 0), {1, 0, 3, 6}},
        {"WithMin", RE::WithMin(r, Vector2{0, 0}), {0, 0, 4, 6}},
        {"WithMaxX", RE::WithMaxX(r, 10), {1, 2, 9, 4}},
        {"WithMaxY", RE::WithMaxY(r, 10), {1, 2, 3, 8}},
        {"WithMax", RE::WithMax(r, Vector2{2, 3}), {1, 2, 1, 1}},
        {"WithPosX(op)", RE::WithPosX(r, Negate), {-1, 2, 3, 4}},
        {"WithPosY(op)", RE::WithPosY(r, [](float y) { return y + 1; }), {1, 3, 3, 4}},
        {"WithPos(op)", RE::WithPos(r, [](Vector2 p) { return p * 2.0f; }), {2, 4, 3, 4}},
        {"WithMinX(op)", RE::WithMinX(r, [](float x) { return x - 1; }), {0, 2, 4, 4}},
        {"WithMinY(op)", RE::WithMinY(r, [](float y) { return y + 2; }), {1, 4, 3, 2}},
        {"WithMin(op)",
         RE::WithMin(r,
                     [](Vector2 m) {
                         // The min goes from (1, 2) to (2, 3) while the max stays at (4, 6), which
                         // leaves size (2, 3).
                         return m + Vector2{1, 1};
                     }),
         {2, 3, 2, 3}},
        {"WithMaxX(op)", RE::WithMaxX(r, [](float x) { return x + 1; }), {1, 2, 4, 4}},
        {"WithMaxY(op)", RE::WithMaxY(r, [](float y) { return y * 2; }), {1, 2, 3, 10}},
        {"WithMax(op)",
         RE::WithMax(r,
                     [](Vector2 m) {
                         // The max goes from (4, 6) to (3, 5) while the min stays at (1, 2), which
                         // leaves size (2, 3).
                         return m - Vector2{1, 1};
                     }),
         {1, 2, 2, 3}},
        // A min beyond the max leaves a negative size rather than swapping corners.
        {"WithMinX past max", RE::WithMinX(r, 6), {6, 2, -2, 4}},
    };
    for (const PropertyCase& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(RectExtension, OperationFormsCallOnceWithTheCurrentValue) {
    std::vector<float> seen;
    auto record = [&](float v) {
        seen.push_back(v);
        return v;
    };
    const Rect r{1, 2, 3, 4};
    (void)RE::WithWidth(r, record);
    (void)RE::WithHeight(r, record);
    (void)RE::WithMaxX(r, record);
    (void)RE::WithMinY(r, record);
    // Four calls leave four entries, so each ran the operation once. They are width 3, height 4,
    // max x 1 + 3 = 4 and min y 2.
    EXPECT_EQ(seen, (std::vector<float>{3, 4, 4, 2}));
}

TEST(RectExtension, Mirroring) {
    // Position and size both change sign, so the far edge 1 + 3 = 4 lands on -1 - 3 = -4.
    EXPECT_EQ(RE::WithInvertedX(Rect{1, 2, 3, 4}), (Rect{-1, 2, -3, 4}));
    EXPECT_EQ(RE::WithInvertedY(Rect{1, 2, 3, 4}), (Rect{1, -2, 3, -4}));
    EXPECT_EQ(RE::Inverted(Rect{1, 2, 3, 4}), (Rect{-1, -2, -3, -4}));
    // The mirrored rectangle spans [-4, -1] across the vertical axis.
    Rect m = RE::WithInvertedX(Rect{1, 2, 3, 4});
    EXPECT_EQ(std::fmin(m.xMin(), m.xMax()), -4.0f);
    EXPECT_EQ(std::fmax(m.xMin(), m.xMax()), -1.0f);
}

TEST(RectExtension, FitToKeepsAspectAndPosition) {
    const Rect wide{5, 5, 2, 1}, square{0, 0, 4, 4};
    // Fit takes the target's width 4 and gets height 4 / 2 = 2, which stays inside. Envelope takes
    // its height 4 and gets width 4 * 2 = 8, which covers it. The position stays (5, 5), not the
    // target's.
    EXPECT_EQ(RE::FitTo(wide, square, RectFittingMode::Fit), (Rect{5, 5, 4, 2}));
    EXPECT_EQ(RE::FitTo(wide, square, RectFittingMode::Envelope), (Rect{5, 5, 8, 4}));
    const Rect tall{1, 1, 1, 2};
    EXPECT_EQ(RE::FitTo(tall, square, RectFittingMode::Fit), (Rect{1, 1, 2, 4}));
    EXPECT_EQ(RE::FitTo(tall, square, RectFittingMode::Envelope), (Rect{1, 1, 4, 8}));
    // Equal aspects: both modes land on the same size.
    const Rect small{3, 3, 2, 1}, big{0, 0, 6, 3};
    EXPECT_EQ(RE::FitTo(small, big, RectFittingMode::Fit), (Rect{3, 3, 6, 3}));
    EXPECT_EQ(RE::FitTo(small, big, RectFittingMode::Envelope), (Rect{3, 3, 6, 3}));
    // A value outside the enum leaves the rectangle as it was.
    EXPECT_EQ(RE::FitTo(small, big, static_cast<RectFittingMode>(7)), small);
}

TEST(RectExtension, CellsIncludeBothMaxima) {
    // The y coordinate runs fastest. Both ends count, so size 2 by 3 gives 3 * 4 = 12 cells and
    // size zero still gives one.
    EXPECT_EQ(RE::PointList(RectInt{0, 0, 1, 1}), (std::vector<Vector2Int>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(RE::PointList(RectInt{0, 0, 2, 3}).size(), 12u);
    EXPECT_EQ(RE::PointList(RectInt{4, -2, 0, 0}), (std::vector<Vector2Int>{{4, -2}}));
    // A negative size walks from the smaller corner.
    EXPECT_EQ(RE::PointList(RectInt{1, 1, -1, -1}),
              (std::vector<Vector2Int>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(RectExtension, EnumeratorIsOnePass) {
    RectIntEnumerator walk = RE::GetEnumerator(RectInt{0, 0, 1, 0});
    // There is no current cell before the first MoveNext, nor after the walk has ended.
    EXPECT_THROW((void)walk.Current(), std::out_of_range);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), (Vector2Int{0, 0}));
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), (Vector2Int{1, 0}));
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_FALSE(walk.MoveNext());  // a finished walk stays finished
    EXPECT_THROW((void)walk.Current(), std::out_of_range);
    EXPECT_THROW(walk.Reset(), std::logic_error);
}

TEST(RectExtension, EnumerableWalksFreshEachTime) {
    const RectInt r{-1, 2, 2, 1};
    EnumerableRectInt cells = RE::EnumerablePoints(r);
    EXPECT_EQ(cells.rect, r);
    std::vector<Vector2Int> first, second;
    for (Vector2Int c : cells) first.push_back(c);
    // A second pass over the same object has to start at the first cell again, unlike the
    // enumerator above.
    std::ranges::copy(cells, std::back_inserter(second));
    EXPECT_EQ(first, RE::PointList(r));
    EXPECT_EQ(second, first);
    static_assert(std::ranges::input_range<EnumerableRectInt>);
}

TEST(RectExtension, WalkReachingTheIntLimitEnds) {
    const int top = std::numeric_limits<int>::max();
    // The last x equals the largest int, so the walk must end without stepping past it; an
    // increment there would overflow.
    EXPECT_EQ(RE::PointList(RectInt{top - 1, top, 1, 0}),
              (std::vector<Vector2Int>{{top - 1, top}, {top, top}}));
}

}  // namespace
