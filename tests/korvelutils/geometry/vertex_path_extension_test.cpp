/*
 * Checks how a path's local points, directions and normals are converted to world-space arrays,
 * first without a transform and then with one that moves, rotates and scales. The path acts as a
 * closed loop, so the last vertex has a direction too. Reading past the stored points or normals
 * must throw.
 */
#include "korvelutils/geometry/vertex_path_extension.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

namespace {

using namespace KorvelUtils;
namespace VP = KorvelUtils::VertexPathExtension;

// Compares each component with a small tolerance, because rotation and normalising leave rounding
// errors.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

class VertexPathTest : public SceneFixture {};

TEST_F(VertexPathTest, WorldArraysWithoutATransform) {
    // The three parts are points, normals and the transform. A null transform means local values
    // are already world values, and the middle normal has length 2 on purpose, to show that
    // normals come back at unit length.
    VertexPath path{{{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}, {{0, 0, -1}, {0, 0, -2}, {0, 0, -1}}, nullptr};
    EXPECT_EQ(VP::WorldPoints(path), path.localPoints);
    const std::vector<Vector3> directions = VP::WorldDirections(path);
    ASSERT_EQ(directions.size(), 3u);
    ExpectNear(directions[0], {1, 0, 0});
    ExpectNear(directions[1], {0, 1, 0});
    ExpectNear(directions[2], Vector3{-2, -3, 0}.normalized());  // the last vertex points back to the first
    EXPECT_EQ(VP::WorldNormals(path), (std::vector<Vector3>{{0, 0, -1}, {0, 0, -1}, {0, 0, -1}}));
    EXPECT_TRUE(VP::WorldPoints(VertexPath{}).empty());
}

TEST_F(VertexPathTest, WorldArraysFollowTheTransform) {
    Transform& t = GameObject::Create("path").GetTransform();
    t.SetPosition({10, 0, 0});
    t.SetRotation(Quaternion::AngleAxis(90, {0, 0, 1}));
    t.SetLocalScale({2, 2, 2});
    VertexPath path{{{1, 0, 0}, {1, 1, 0}}, {{0, 1, 0}, {0, 1, 0}}, &t};
    // Scale applies first, then rotation, then position: (1, 1, 0) becomes (2, 2, 0), then (-2, 2,
    // 0), then (8, 2, 0).
    const std::vector<Vector3> points = VP::WorldPoints(path);
    ExpectNear(points[0], {10, 2, 0});
    ExpectNear(points[1], {8, 2, 0});
    const std::vector<Vector3> directions = VP::WorldDirections(path);
    // Directions have unit length although the world points lie 2 apart, and the second one leads
    // back to the first point.
    ExpectNear(directions[0], {-1, 0, 0});
    ExpectNear(directions[1], {1, 0, 0});
    // Normals follow the rotation alone; the position and the doubled scale leave no trace.
    ExpectNear(VP::WorldNormals(path)[1], {-1, 0, 0});
}

TEST_F(VertexPathTest, MissingEntriesAreErrors) {
    // One normal for two points: the mismatch is accepted when the path is built and shows up when
    // normals are read.
    VertexPath path{{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}}, nullptr};
    EXPECT_THROW((void)VP::WorldNormals(path), std::out_of_range);
    // Valid indices are 0 and 1. An index outside them throws, although the direction of the last
    // vertex wraps around.
    EXPECT_THROW((void)path.GetPoint(2), std::out_of_range);
    EXPECT_THROW((void)path.GetDirection(-1), std::out_of_range);
}

}  // namespace
