// The rings of a crowd are pushed apart until none covers another, and a ring with room keeps its
// own spot.
#include "content/scenes/ring_spreader.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RingSpreaderTest, ACrowdsRingsEndApartAndNearTheirSpots) {
    struct Case {
        const char* name;
        std::vector<Vector2> spots;
    };
    const Case cases[] = {
        {"fifteen rings of six people on one spot", std::vector<Vector2>(15, Vector2{1, 2})},
        {"a tight cluster", {{0, 0}, {0.2f, 0.1f}, {-0.1f, 0.3f}, {0.4f, -0.2f}, {0.1f, 0.1f}, {0.3f, 0.3f}}},
        {"two apart already, one on top of another", {{0, 0}, {5, 0}, {5.1f, 0}}},
    };
    constexpr float kSpacing = 1.2f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector2> points = c.spots;
        RingSpreader::Spread(points, kSpacing);
        for (std::size_t i = 0; i < points.size(); ++i) {
            for (std::size_t j = i + 1; j < points.size(); ++j)
                EXPECT_GE(Vector2::Distance(points[i], points[j]), kSpacing * 0.97f) << i << " " << j;
            // Readable where it belongs: within a few rings of its own spot.
            EXPECT_LT(Vector2::Distance(points[i], c.spots[i]), 4 * kSpacing) << i;
        }
    }
}

TEST(RingSpreaderTest, RingsWithRoomStayWhereTheyAre) {
    std::vector<Vector2> points = {{0, 0}, {3, 0}, {0, 3}};
    const std::vector<Vector2> before = points;
    RingSpreader::Spread(points, 1.2f);
    EXPECT_EQ(points, before);
}

}  // namespace
