// Adding vertices and triangles, facing rules, convex polygon fills and merging meshes.
#include "korvelutils/geometry/mesh_building.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "mesh_fixtures.hpp"

namespace KorvelUtils {
namespace {

using namespace MeshExtension;
using MeshFixtures::FaceNormal;
using MeshFixtures::UnitCube;
using MeshFixtures::UnitQuad;

/// A regular polygon of `n` vertices counter-clockwise in z = 0, normals +z, no triangles.
Mesh Polygon(int n, Vector3 normal = {0, 0, 1}) {
    Mesh m;
    std::vector<Vector3> p;
    for (int i = 0; i < n; ++i) {
        // Vertex i sits at i/n of a full turn, so increasing indices run counter-clockwise. The
        // normal passed in does not affect this winding, which lets tests set normals against the
        // face direction.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({std::cos(a), std::sin(a), 0});
    }
    m.SetVertices(p);
    m.SetNormals(std::vector<Vector3>(static_cast<std::size_t>(n), normal));
    return m;
}

// Lists 0 to n - 1, the outline of a Polygon in its own order.
std::vector<int> Iota(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
}

TEST(MeshBuilding, AddVertexExtendsOnlyWhatItIsGiven) {
    Mesh m = Polygon(5);
    m.SetTangents(std::vector<Vector4>(5, Vector4{1, 0, 0, 1}));
    // The returned index is the vertex count before the call, so five vertices give 5.
    EXPECT_EQ(AddVertex(m, {2, 2, 2}, {0, 1, 0}), 5);
    EXPECT_EQ(m.vertexCount(), 6);
    EXPECT_EQ(m.normals().back(), (Vector3{0, 1, 0}));
    EXPECT_TRUE(m.uv().empty());
    // The tangents are now one entry shorter than the vertices; a caller that needs them must fill
    // them in again.
    EXPECT_EQ(m.tangents().size(), 5u);

    auto quad = UnitQuad();
    EXPECT_EQ(AddVertex(*quad, {3, 3, 0}, {0, 0, 1}, {0.5f, 0.25f}), 4);
    EXPECT_EQ(quad->uv().back(), (Vector2{0.5f, 0.25f}));
}

TEST(MeshBuilding, AddTriTurnsToFaceTheGivenDirection) {
    // Turning swaps the last two corners, so (0, 1, 2) becomes (0, 2, 1). A direction at right
    // angles to the face, such as +x here, favours neither side and keeps the given order.
    struct Case {
        Vector3 facing;
        std::vector<int> stored;
    };
    // Triangle (0, 1, 2) of the quad faces +z.
    const Case cases[] = {{{0, 0, 1}, {0, 1, 2}}, {{0, 0, -1}, {0, 2, 1}}, {{1, 0, 0}, {0, 1, 2}}};
    for (const Case& c : cases) {
        auto quad = UnitQuad();
        // The quad's own triangles are removed first so that the list holds nothing but the added
        // one.
        quad->SetTriangles(std::vector<int>{});
        AddTri(*quad, 0, 1, 2, 0, c.facing);
        EXPECT_EQ(quad->GetTriangles(0), c.stored) << c.facing.z;
    }
    // A degenerate triangle has no face normal and keeps its order.
    auto quad = UnitQuad();
    quad->SetTriangles(std::vector<int>{});
    AddTri(*quad, 0, 0, 1, 0, Vector3{0, 0, -1});
    EXPECT_EQ(quad->GetTriangles(0), (std::vector<int>{0, 0, 1}));

    // Facing the vertex normals: with normals -z the triangle is turned.
    quad->SetNormals(std::vector<Vector3>(4, Vector3{0, 0, -1}));
    AddTriFacingNormals(*quad, 0, 1, 2, 0);
    AddTri(*quad, 0, 1, 2, 0);
    // One triple per call: the degenerate triangle, the one turned towards the normals, and the
    // plain AddTri, which ignores normals and stores the order it is given.
    EXPECT_EQ(quad->GetTriangles(0), (std::vector<int>{0, 0, 1, 0, 2, 1, 0, 1, 2}));
}

TEST(MeshBuilding, AddTriRefusesBadIndicesAndSubmeshes) {
    auto quad = UnitQuad();
    EXPECT_THROW(AddTri(*quad, 0, 1, 2, 1), std::out_of_range);
    EXPECT_THROW(AddTri(*quad, 0, 1, 4, 0), std::out_of_range);
    // The facing form must also reject the index before it reads positions for the face normal.
    EXPECT_THROW(AddTri(*quad, 0, 1, 9, 0, Vector3{0, 0, 1}), std::out_of_range);
    EXPECT_EQ(quad->GetTriangles(0).size(), 6u) << "nothing was added";
}

TEST(MeshBuilding, FanFillKeepsTheList) {
    Mesh m = Polygon(5);
    const std::vector<int> poly = Iota(5);
    FanFillConvexPoly(m, poly, 0);
    // The triangles share the first polygon vertex, so n vertices give n - 2 triangles, here 3.
    EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
    EXPECT_EQ(poly, Iota(5));

    FanFillConvexPoly(m, std::vector<int>{0, 1}, 0);
    EXPECT_EQ(m.GetTriangles(0).size(), 9u) << "two vertices make no triangle";
}

TEST(MeshBuilding, BorderFillCutsEveryOtherCorner) {
    struct Case {
        int n;
        std::vector<int> triangles;
        std::vector<int> left;
    };
    // A pass cuts off every other corner, and passes repeat on what is left until fewer than three
    // vertices remain. With six, the first pass adds (0, 1, 2), (2, 3, 4) and (4, 5, 0), leaving
    // 0, 2, 4; the second adds (0, 2, 4) and leaves 0, 4.
    const Case cases[] = {
        {2, {}, {0, 1}},
        {3, {0, 1, 2}, {0, 2}},
        {4, {0, 1, 2, 2, 3, 0}, {0, 2}},
        {5, {0, 1, 2, 2, 3, 4, 0, 2, 4}, {0, 4}},
        {6, {0, 1, 2, 2, 3, 4, 4, 5, 0, 0, 2, 4}, {0, 4}},
    };
    for (const Case& c : cases) {
        Mesh m = Polygon(c.n);
        // The fill uses up the caller's list, so it needs a fresh one for each case; the fan fill
        // above leaves its list alone.
        std::vector<int> poly = Iota(c.n);
        BorderFillConvexPoly(m, poly, 0);
        EXPECT_EQ(m.GetTriangles(0), c.triangles) << c.n << " vertices";
        EXPECT_EQ(poly, c.left) << c.n << " vertices";
    }
    Mesh m = Polygon(5);
    std::vector<int> poly = Iota(5);
    AddConvexPoly(m, poly, 0);
    // This is the border pattern, not the fan's (0, 1, 2, 0, 2, 3, 0, 3, 4).
    EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 3, 4, 0, 2, 4}));
}

TEST(MeshBuilding, FacingFormsTurnEveryTriangle) {
    // The polygon runs counter-clockwise (faces +z); asked to face -z every triangle is turned.
    const Vector3 down{0, 0, -1};
    for (int form = 0; form < 6; ++form) {
        // The normals point down as well, so the forms that read normals and those given a
        // direction must agree.
        Mesh m = Polygon(6, down);
        std::vector<int> poly = Iota(6);
        switch (form) {
            case 0:
                FanFillConvexPoly(m, poly, 0, down);
                break;
            case 1:
                FanFillConvexPolyFacingNormals(m, poly, 0);
                break;
            case 2:
                BorderFillConvexPoly(m, poly, 0, down);
                break;
            case 3:
                BorderFillConvexPolyFacingNormals(m, poly, 0);
                break;
            case 4:
                AddConvexPoly(m, poly, 0, down);
                break;
            default:
                AddConvexPolyFacingNormals(m, poly, 0);
                break;
        }
        const int count = static_cast<int>(m.GetTriangles(0).size());
        // Six vertices make four triangles, or 12 indices, whichever fill is used.
        EXPECT_EQ(count, 12) << "form " << form;
        for (int tri = 0; tri < count; tri += 3) EXPECT_LT(FaceNormal(m, tri).z, 0.0f) << "form " << form;
    }
    // The facing-normals forms use the mean of every polygon vertex, read once.
    Mesh m = Polygon(4, {0, 0, 1});
    // The four normals sum to -1 in z, so the polygon as a whole faces down. Triangle (0, 2, 3)
    // alone sums to -1 - 1 + 2 = 0 and would keep its order; its being stored as (0, 3, 2) shows
    // that the mean of the whole polygon decides.
    m.SetNormals(std::vector<Vector3>{{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, 2}});
    FanFillConvexPolyFacingNormals(m, Iota(4), 0);
    EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 2, 1, 0, 3, 2}));
}

TEST(MeshBuilding, AFillWithABadVertexAddsNothing) {
    Mesh m = Polygon(4);
    // The fan's first triangle, (0, 1, 2), is valid and the bad 7 comes later, so the whole list
    // has to be checked before anything is added.
    std::vector<int> poly{0, 1, 2, 7};
    EXPECT_THROW(FanFillConvexPoly(m, poly, 0), std::out_of_range);
    EXPECT_THROW(FanFillConvexPolyFacingNormals(m, poly, 0), std::out_of_range);
    EXPECT_TRUE(m.GetTriangles(0).empty());
}

TEST(MeshBuilding, AddMeshAppendsVerticesAndTrianglesSubmeshBySubmesh) {
    auto quad = UnitQuad();
    auto cube = UnitCube();  // no uvs
    cube->SetSubMeshCount(2);
    cube->SetTriangles(std::vector<int>{0, 1, 2}, 1);
    // The return value is the offset added to the incoming indices: the quad's 4 vertices. The
    // quad has one submesh and gains a second to match the cube.
    EXPECT_EQ(AddMesh(*quad, *cube), 4);
    EXPECT_EQ(quad->vertexCount(), 12);
    EXPECT_EQ(quad->normals().size(), 12u);
    EXPECT_EQ(quad->uv().size(), 4u) << "a mesh without uvs adds none";
    EXPECT_EQ(quad->subMeshCount(), 2);
    EXPECT_EQ(quad->GetTriangles(0).size(), 6u + 36u);
    EXPECT_EQ(quad->GetTriangles(0)[6], 4) << "cube triangle (0, 2, 3) moved by the offset";
    // The cube's (0, 1, 2) moved up by 4.
    EXPECT_EQ(quad->GetTriangles(1), (std::vector<int>{4, 5, 6}));

    auto into = UnitQuad();
    EXPECT_EQ(AddMesh(*into, *UnitQuad()), 4);
    EXPECT_EQ(into->uv().size(), 8u);
    EXPECT_EQ(into->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
}

TEST(MeshBuilding, AddMeshAsSubmeshPutsEverythingInOneSubmesh) {
    auto target = UnitQuad();
    target->SetSubMeshCount(2);
    auto source = UnitQuad();
    source->SetSubMeshCount(3);
    source->SetTriangles(std::vector<int>{1, 2, 3}, 2);
    EXPECT_EQ(AddMeshAsSubmesh(*target, *source, 1), 4);
    EXPECT_EQ(target->subMeshCount(), 2);
    // The source's submeshes are joined in order and moved by 4: (0, 1, 2, 0, 2, 3) from submesh
    // 0, nothing from the empty submesh 1, and (1, 2, 3) from submesh 2.
    EXPECT_EQ(target->GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7, 5, 6, 7}));

    EXPECT_THROW(AddMeshAsSubmesh(*target, *source, 2), std::out_of_range);
    // The count is 4 + 4 from the successful call, so the submesh has to be checked before
    // vertices are appended.
    EXPECT_EQ(target->vertexCount(), 8) << "a bad submesh appends no vertices";
}

}  // namespace
}  // namespace KorvelUtils
