// Triangle walks, areas, edges, neighbourhoods and random surface points on small meshes.
#include "korvelutils/geometry/mesh_queries.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/random.hpp"
#include "mesh_fixtures.hpp"

namespace KorvelUtils {
namespace {

using namespace MeshExtension;
using MeshFixtures::Fan;
using MeshFixtures::UnitCube;
using MeshFixtures::UnitQuad;

TEST(MeshQueries, EdgesOfTheUnitQuad) {
    auto quad = UnitQuad();
    EXPECT_EQ(TrisContainigEdge(*quad, 2, 0), (std::vector<int>{0, 3}));
    EXPECT_EQ(TrisContainigEdge(*quad, 1, 3), std::vector<int>{});
    EXPECT_EQ(EdgeIndexInTri(*quad, 3, 2, 0), 0);
    EXPECT_EQ(EdgeIndexInTri(*quad, 0, 0, 2), 2);
    EXPECT_EQ(EdgeIndexInTri(*quad, 0, 2, 1), 1);
    EXPECT_EQ(EdgeIndexInTri(*quad, 0, 0, 3), -1);
    EXPECT_EQ(EdgeIndexInTriList(*quad, std::vector<int>{3, 0}, 0, 2), (std::vector<int>{0, 2}));
    EXPECT_TRUE(TriContainsEdge(*quad, 3, 3, 0));
    EXPECT_FALSE(TriContainsEdge(*quad, 3, 1, 2));
    // A `tri` whose corners run past the list is a bad index, not a wrapped read.
    EXPECT_THROW((void)EdgeIndexInTri(*quad, 4, 0, 1), std::out_of_range);
    EXPECT_THROW((void)TriContainsEdge(*quad, -3, 0, 1), std::out_of_range);
}

TEST(MeshQueries, NeighbourhoodsAndRings) {
    auto quad = UnitQuad();
    EXPECT_EQ(GetVertexNeighbors(*quad, 0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GetVertexNeighbors(*quad, 3), (std::vector<int>{0, 2}));
    EXPECT_TRUE(AreVertexNeighbors(*quad, 0, 2));
    EXPECT_FALSE(AreVertexNeighbors(*quad, 1, 3));
    EXPECT_FALSE(IsInnerVertex(*quad, 0)) << "1 and 3 are not neighbours";

    auto fan = Fan();
    EXPECT_EQ(GetVertexNeighbors(*fan, 0), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(IsInnerVertex(*fan, 0));
    EXPECT_FALSE(IsInnerVertex(*fan, 1));
    // The ring may be listed in any order; the search finds the closing order.
    EXPECT_TRUE(IsVertexListCiclic(*fan, std::vector<int>{1, 3, 2, 4}));
    EXPECT_FALSE(IsVertexListCiclic(*fan, std::vector<int>{1, 2, 3})) << "3 and 1 are not neighbours";
    EXPECT_FALSE(IsVertexListCiclic(*fan, std::vector<int>{0, 1}));
    EXPECT_FALSE(IsVertexListCiclic(*fan, std::vector<int>{}));

    // On the cube every corner is surrounded: its neighbours close a ring.
    auto cube = UnitCube();
    for (int v = 0; v < 8; ++v) EXPECT_TRUE(IsInnerVertex(*cube, v)) << "corner " << v;
    Mesh lone;
    lone.SetVertices(std::vector<Vector3>{{0, 0, 0}});
    EXPECT_TRUE(GetVertexNeighbors(lone, 0).empty());
}

TEST(MeshQueries, RingSearchBacktracksFromADeadEnd) {
    // The first order tried, 1 -> 2 -> 5 -> 4 -> 3, does not close (3 and 1 are not neighbours): the
    // search must back up to 1 -> 2 -> 3 -> 4 -> 5.
    Mesh m;
    m.SetVertices(std::vector<Vector3>(6, Vector3::zero()));
    m.SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1, 2, 5, 0});
    EXPECT_TRUE(IsVertexListCiclic(m, std::vector<int>{1, 2, 5, 3, 4}));
    EXPECT_TRUE(IsInnerVertex(m, 0));
}

TEST(MeshQueries, AreasAndTriangleIds) {
    auto quad = UnitQuad();
    EXPECT_FLOAT_EQ(TriArea(Vector3{2, 0, 0}, Vector3{0, 3, 0}), 3.0f);
    EXPECT_FLOAT_EQ(TriArea(*quad, 0, 1, 2), 0.5f);
    EXPECT_FLOAT_EQ(TriArea(*quad, Vector2Int{0, 1}), 0.5f);
    EXPECT_THROW((void)TriArea(*quad, Vector2Int{0, 2}), std::out_of_range);
    EXPECT_THROW((void)TriArea(*quad, Vector2Int{1, 0}), std::out_of_range);

    auto cube = UnitCube();
    float total = 0;
    int count = 0;
    ForEachTriangleId(*cube, [&](Vector2Int id) {
        EXPECT_EQ(id, (Vector2Int{0, count}));
        total += TriArea(*cube, id);
        ++count;
    });
    EXPECT_EQ(count, 12);
    EXPECT_FLOAT_EQ(total, 6.0f);

    // Submeshes in order; an empty one gives no call.
    cube->SetSubMeshCount(3);
    cube->SetTriangles(std::vector<int>{0, 1, 2}, 2);
    std::vector<Vector2Int> ids;
    ForEachTriangleId(*cube, [&](Vector2Int id) { ids.push_back(id); });
    ASSERT_EQ(ids.size(), 13u);
    EXPECT_EQ(ids.back(), (Vector2Int{2, 0}));
}

TEST(MeshQueries, RandomPointsFollowTheArea) {
    // Triangle A of area 1 near the origin, triangle B of area 3 far to the right, in two submeshes.
    Mesh m;
    m.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {10, 0, 0}, {13, 0, 0}, {10, 2, 0}});
    m.SetSubMeshCount(2);
    m.SetTriangles(std::vector<int>{0, 1, 2}, 0);
    m.SetTriangles(std::vector<int>{3, 4, 5}, 1);
    Random::InitState(7);
    const int draws = 4000;
    int inB = 0;
    for (int i = 0; i < draws; ++i) {
        const Vector3 p = RandomPoint(m);
        ASSERT_EQ(p.z, 0.0f);
        const bool b = p.x >= 5;
        const float u = b ? (p.x - 10) / 3 : p.x, v = p.y / 2;  // triangle coordinates
        ASSERT_TRUE(u >= -1e-5f && v >= -1e-5f && u + v <= 1 + 1e-5f) << p.x << ", " << p.y;
        inB += b ? 1 : 0;
    }
    // Expected 3000 of 4000; the standard deviation is about 27.
    EXPECT_NEAR(inB, 3000, 150);

    Mesh flat;
    flat.SetVertices(std::vector<Vector3>{{0, 0, 0}});
    EXPECT_THROW((void)RandomPoint(flat), std::out_of_range) << "no triangle has area";
}

}  // namespace
}  // namespace KorvelUtils
