// Deleting, dissolving, duplicating and extruding, tangents, and moving vertices and normals.
#include "korvelutils/geometry/mesh_editing.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "korvelutils/geometry/mesh_queries.hpp"
#include "korvelutils/geometry/mesh_vertex_moves.hpp"
#include "mesh_fixtures.hpp"

namespace KorvelUtils {
namespace {

using namespace MeshExtension;
using MeshFixtures::FaceNormal;
using MeshFixtures::Fan;
using MeshFixtures::UnitCube;
using MeshFixtures::UnitQuad;

TEST(MeshEditing, DeleteVertexDropsItsTrianglesAndRenumbers) {
    auto quad = UnitQuad();
    quad->SetTangents(std::vector<Vector4>(4, Vector4{1, 0, 0, 1}));
    DeleteVertex(*quad, 1);
    // Triangle (0, 1, 2) used vertex 1 and is gone. In (0, 2, 3) the indices above 1 drop by one,
    // giving (0, 1, 2).
    EXPECT_EQ(quad->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(quad->vertices(), (std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(quad->normals().size(), 3u);
    EXPECT_EQ(quad->uv(), (std::vector<Vector2>{{0, 0}, {1, 1}, {0, 1}}));
    // Four tangents now stand against three vertices, so a caller that needs them has to solve or
    // set them again.
    EXPECT_EQ(quad->tangents().size(), 4u) << "tangents are not touched";

    // Every submesh loses the triangles that use the vertex.
    auto cube = UnitCube();
    cube->SetSubMeshCount(2);
    cube->SetTriangles(std::vector<int>{0, 1, 2, 5, 6, 7}, 1);
    DeleteVertex(*cube, 0);
    EXPECT_EQ(cube->vertexCount(), 7);
    EXPECT_EQ(cube->GetTriangles(0).size(), 36u - 18u) << "corner 0 is in 6 triangles";
    // (0, 1, 2) used corner 0 and is dropped, while (5, 6, 7) moves down by one.
    EXPECT_EQ(cube->GetTriangles(1), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(cube->uv().empty()) << "a mesh without uvs stays without";
}

TEST(MeshEditing, DeleteVertexRefusesShortVertexDataWhole) {
    auto quad = UnitQuad();
    // Two uvs for four vertices is neither absent nor complete. Vertex 3 has no uv to delete, and
    // this must be noticed before triangles or vertices are touched.
    quad->SetUV(std::vector<Vector2>{{0, 0}, {1, 0}});
    EXPECT_THROW(DeleteVertex(*quad, 3), std::out_of_range);
    EXPECT_EQ(quad->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3})) << "nothing changed";
    EXPECT_EQ(quad->vertexCount(), 4);
    EXPECT_THROW(DeleteVertex(*quad, 4), std::out_of_range);
    EXPECT_THROW(DeleteVertex(*quad, -1), std::out_of_range);
}

TEST(MeshEditing, DissolveVertexClosesTheHole) {
    auto fan = Fan();
    DissolveVertex(*fan, 0, 0);
    // Ring 1, 2, 3, 4 filled as (1, 2, 3), (3, 4, 1), then renumbered down by one.
    EXPECT_EQ(fan->vertexCount(), 4);
    // The two fill triangles lose one from each index because vertex 0 is deleted: (1, 2, 3)
    // becomes (0, 1, 2) and (3, 4, 1) becomes (2, 3, 0).
    EXPECT_EQ(fan->GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_FLOAT_EQ(TriArea(*fan, Vector2Int{0, 0}) + TriArea(*fan, Vector2Int{0, 1}), 2.0f);
}

TEST(MeshEditing, DuplicatingVerticesAndEdges) {
    auto quad = UnitQuad();
    // The last argument is an offset from the original, (1, 1, 0) + (0, 0, 5), not a new position.
    // The uv and normal are copied unchanged.
    EXPECT_EQ(DuplicateVertex(*quad, 2, {0, 0, 5}), 4);
    EXPECT_EQ(quad->vertices()[4], (Vector3{1, 1, 5}));
    EXPECT_EQ(quad->uv()[4], (Vector2{1, 1}));
    EXPECT_EQ(quad->normals()[4], (Vector3{0, 0, 1}));
    EXPECT_EQ(DuplicateVertex(*quad, 0), 5);
    EXPECT_EQ(quad->vertices()[5], (Vector3{0, 0, 0}));

    // Edge 4 of the triangle at 3, (0, 2, 3), is its edge 1: vertices 2 then 3.
    quad = UnitQuad();
    EXPECT_EQ(DuplicateEdge(*quad, 3, 4), (std::vector<int>{4, 5}));
    EXPECT_EQ(quad->vertices()[4], (Vector3{1, 1, 0}));
    EXPECT_EQ(quad->vertices()[5], (Vector3{0, 1, 0}));
    EXPECT_EQ(quad->GetTriangles(0).size(), 6u) << "no triangle is added";
    // The result keeps the direction of the edge: the first index is the copy of its start, the
    // second the copy of its end. The numbers are 6 and 7 because the previous call added 4 and 5.
    EXPECT_EQ(DuplicateEdge(*quad, 0, 2, {0, 0, 1}), (std::vector<int>{6, 7}));
    EXPECT_EQ(quad->vertices()[6], (Vector3{1, 1, 1})) << "edge 2 runs from corner 2 to corner 0";
    EXPECT_EQ(quad->vertices()[7], (Vector3{0, 0, 1}));

    auto cube = UnitCube();  // no uvs to copy
    // Duplicating needs a uv to copy, so a mesh without uvs is refused, although DeleteVertex
    // accepts one. The count below shows that no position was appended first.
    EXPECT_THROW((void)DuplicateVertex(*cube, 0), std::out_of_range);
    EXPECT_EQ(cube->vertexCount(), 8);
}

TEST(MeshEditing, ExtrudeEdgeJoinsTheCopyToTheEdge) {
    auto quad = UnitQuad();
    // Edge 0 of triangle 0 is the bottom side (0,0)-(1,0); pulled down by one it makes a new square.
    EXPECT_EQ(ExtrudeEdge(*quad, 0, 0, {0, -1, 0}, 0), (std::vector<int>{4, 5}));
    EXPECT_EQ(quad->vertices()[4], (Vector3{0, -1, 0}));
    EXPECT_EQ(quad->vertices()[5], (Vector3{1, -1, 0}));
    const std::vector<int> t = quad->GetTriangles(0);
    ASSERT_EQ(t.size(), 12u);
    float area = 0;
    // Indices 0 to 5 are the quad's original triangles; the two that form the new side start at 6.
    for (int tri = 6; tri < 12; tri += 3) {
        EXPECT_GT(FaceNormal(*quad, tri).z, 0.0f) << "the side faces the vertex normals";
        area += TriArea(*quad, t[static_cast<std::size_t>(tri)], t[static_cast<std::size_t>(tri) + 1],
                        t[static_cast<std::size_t>(tri) + 2]);
    }
    // Two halves of 0.5 fill the unit square exactly; a wrong diagonal or a repeated corner would
    // change the sum.
    EXPECT_FLOAT_EQ(area, 1.0f);
    // The submesh has to be checked before the edge is copied, otherwise two unused vertices would
    // remain.
    EXPECT_THROW((void)ExtrudeEdge(*quad, 0, 0, {0, 1, 0}, 3), std::out_of_range);
    EXPECT_EQ(quad->vertexCount(), 6) << "a bad submesh duplicates nothing";
}

TEST(MeshEditing, SolveTangentsFollowsTheUvs) {
    auto quad = UnitQuad();
    SolveTangents(*quad);
    // The uvs match the x and y positions, so u grows along +x. The normal +z crossed with +x
    // gives +y, the direction in which v grows, hence w is 1.
    for (const Vector4& t : quad->tangents()) EXPECT_EQ(t, (Vector4{1, 0, 0, 1}));

    // Mirrored u: the tangent points along -x and the frame is left-handed.
    quad->SetUV(std::vector<Vector2>{{1, 0}, {0, 0}, {0, 1}, {1, 1}});
    SolveTangents(*quad);
    // Here +z crossed with -x gives -y while v still grows along +y, so w is -1 to flip the
    // bitangent back.
    for (const Vector4& t : quad->tangents()) EXPECT_EQ(t, (Vector4{-1, 0, 0, -1}));

    auto cube = UnitCube();
    EXPECT_THROW(SolveTangents(*cube), std::out_of_range) << "the cube has no uvs";
}

TEST(MeshVertexMoves, PositionsAndNormals) {
    // Vertex 1 is listed twice on purpose: setting lets the last value win, while adding
    // accumulates.
    const std::vector<int> ids{1, 3, 1};
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so the index list is
        // handed in as a parameter instead of being captured.
        void (*edit)(Mesh&, const std::vector<int>&);
        std::vector<Vector3> expected;
    };
    const Case cases[] = {
        {"SetVertexPosition",
         [](Mesh& m, const std::vector<int>&) {
             SetVertexPosition(m, 2, {5, 5, 5});
         },
         {{0, 0, 0}, {1, 0, 0}, {5, 5, 5}, {0, 1, 0}}},
        {"AddVertexPosition",
         [](Mesh& m, const std::vector<int>&) {
             AddVertexPosition(m, 0, {0, 0, 1});
         },
         {{0, 0, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
        {"SetVertexPositions",
         [](Mesh& m, const std::vector<int>& v) {
             SetVertexPositions(m, v, {7, 7, 7});
         },
         {{0, 0, 0}, {7, 7, 7}, {1, 1, 0}, {7, 7, 7}}},
        {"AddVertexPositions once per listing",
         [](Mesh& m, const std::vector<int>& v) {
             // Vertex 1 is listed twice and rises by 2; vertex 3 rises by 1.
             AddVertexPositions(m, v, {0, 0, 1});
         },
         {{0, 0, 0}, {1, 0, 2}, {1, 1, 0}, {0, 1, 1}}},
        {"AddVertexPositions from an index",
         [](Mesh& m, const std::vector<int>&) {
             // A single number is a starting index, not one vertex: vertices 2 and 3 both move.
             AddVertexPositions(m, 2, {0, 0, 1});
         },
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}}},
        {"SetVertexPositions paired",
         [](Mesh& m, const std::vector<int>& v) {
             // Values are matched to indices by place in the list, so vertex 1 first gets (1, 1,
             // 1) and then (2, 2, 2), which stays.
             SetVertexPositions(m, v, std::vector<Vector3>{{1, 1, 1}, {3, 3, 3}, {2, 2, 2}});
         },
         {{0, 0, 0}, {2, 2, 2}, {1, 1, 0}, {3, 3, 3}}},
        {"AddVertexPositions paired",
         [](Mesh& m, const std::vector<int>& v) {
             // Vertex 1 receives the first and third values, 1 + 4 = 5, and vertex 3 receives 2.
             AddVertexPositions(m, v, std::vector<Vector3>{{0, 0, 1}, {0, 0, 2}, {0, 0, 4}});
         },
         {{0, 0, 0}, {1, 0, 5}, {1, 1, 0}, {0, 1, 2}}},
    };
    for (const Case& c : cases) {
        auto quad = UnitQuad();
        c.edit(*quad, ids);
        EXPECT_EQ(quad->vertices(), c.expected) << c.name;
        EXPECT_EQ(quad->normals(), std::vector<Vector3>(4, Vector3{0, 0, 1})) << c.name;
    }

    auto quad = UnitQuad();
    SetVertexNormal(*quad, 0, {1, 0, 0});
    AddVertexNormal(*quad, 0, {0, 1, 0});
    SetVertexNormals(*quad, std::vector<int>{1, 2}, Vector3{0, 1, 0});
    AddVertexNormals(*quad, std::vector<int>{2, 2}, Vector3{0, 0, 1});
    SetVertexNormals(*quad, std::vector<int>{3}, std::vector<Vector3>{{0, 0, -1}});
    AddVertexNormals(*quad, std::vector<int>{3}, std::vector<Vector3>{{0, 0, -1}});
    // Vertex 2 is set to (0, 1, 0) and then gains (0, 0, 1) twice, giving (0, 1, 2). Vertex 3 is
    // set to -1 in z and gains -1 more.
    EXPECT_EQ(quad->normals(), (std::vector<Vector3>{{1, 1, 0}, {0, 1, 0}, {0, 1, 2}, {0, 0, -2}}));
    EXPECT_EQ(quad->vertices(), UnitQuad()->vertices());
}

TEST(MeshVertexMoves, BadIndicesAndShortListsChangeNothing) {
    auto quad = UnitQuad();
    const auto before = quad->vertices();
    // Index 0 is valid and comes before the bad 4, so the indices must be checked ahead of the
    // first write for the mesh to stay as it was.
    EXPECT_THROW(SetVertexPositions(*quad, std::vector<int>{0, 4}, Vector3{9, 9, 9}), std::out_of_range);
    // Two indices with one value: the lengths are compared before vertex 0 is moved.
    EXPECT_THROW(AddVertexPositions(*quad, std::vector<int>{0, 1}, std::vector<Vector3>{{1, 1, 1}}),
                 std::out_of_range);
    EXPECT_THROW(AddVertexPositions(*quad, -1, Vector3{1, 1, 1}), std::out_of_range);
    EXPECT_THROW(AddVertexNormal(*quad, 4, Vector3{1, 1, 1}), std::out_of_range);
    EXPECT_EQ(quad->vertices(), before);
    // A start equal to the vertex count is an empty range and is allowed, while the negative start
    // above throws.
    AddVertexPositions(*quad, 4, Vector3{1, 1, 1});
    EXPECT_EQ(quad->vertices(), before) << "a start past the end moves nothing";
}

}  // namespace
}  // namespace KorvelUtils
