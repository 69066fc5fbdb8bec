/*
 * Checks which cells of a 3D integer grid count as neighbours when they share a face, an edge or a
 * corner, and the order in which they are listed. The offset lists are tested first, then the
 * pairwise test built on the same classes, and finally the vector helpers that apply both to an
 * actual cell.
 */
#include "korvelutils/geometry/vector3_int_utils.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "korvelutils/geometry/vector_extension.hpp"

namespace {

using namespace KorvelUtils;
namespace G = KorvelUtils::Vector3IntUtils;
using Cells = std::vector<Vector3Int>;

TEST(Vector3IntUtils, NeighbourClassesAndOrder) {
    // With no argument only the face class is listed. The order is lexicographic from -1 to 1, so
    // code that indexes into the list depends on it.
    EXPECT_EQ(G::Neighbors(), (Cells{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}}));
    // A 3 by 3 by 3 block without its centre has 26 cells, which split into 6 faces, 12 edges and
    // 8 corners.
    EXPECT_EQ(G::Neighbors(Neighboring3Type::All).size(), 26u);
    EXPECT_EQ(G::Neighbors(Neighboring3Type::SharesEdge).size(), 12u);
    EXPECT_EQ(G::Neighbors(Neighboring3Type::SharesVertex).size(), 8u);
    // The classes combine as bit flags, and the enum needs casts to int and back for that. Faces
    // and corners together give 6 + 8 = 14.
    const Cells faceAndVertex = G::Neighbors(static_cast<Neighboring3Type>(
        static_cast<int>(Neighboring3Type::SharesFace) | static_cast<int>(Neighboring3Type::SharesVertex)));
    EXPECT_EQ(faceAndVertex.size(), 14u);
    EXPECT_EQ(faceAndVertex.front(), (Vector3Int{-1, -1, -1}));  // x outermost, z innermost
    // The absolute components sum to 1 for a face, 2 for an edge and 3 for a corner, so a sum of 2
    // would mean an edge offset slipped in.
    for (Vector3Int o : faceAndVertex) EXPECT_NE(std::abs(o.x) + std::abs(o.y) + std::abs(o.z), 2);
    EXPECT_EQ(G::Forward(), (Vector3Int{0, 0, 1}));
    EXPECT_EQ(G::Back(), (Vector3Int{0, 0, -1}));
}

TEST(Vector3IntUtils, AreNeighborsAndTheVectorMembers) {
    EXPECT_TRUE(G::AreNeighbors({0, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(G::AreNeighbors({0, 0, 0}, {0, 1, 1}));
    EXPECT_TRUE(G::AreNeighbors({0, 0, 0}, {0, 1, 1}, Neighboring3Type::SharesEdge));
    EXPECT_TRUE(G::AreNeighbors({0, 0, 0}, {1, 1, -1}, Neighboring3Type::All));
    // A cell is not its own neighbour, even with every class allowed.
    EXPECT_FALSE(G::AreNeighbors({2, 2, 2}, {2, 2, 2}, Neighboring3Type::All));
    // The first offset, (-1, 0, 0), is added to the cell: (1, 2, 3) becomes (0, 2, 3).
    EXPECT_EQ(VectorExtension::Neighbors(Vector3Int{1, 2, 3}).front(), (Vector3Int{0, 2, 3}));
    EXPECT_TRUE(VectorExtension::IsNeighborsWith(Vector3Int{1, 2, 3}, Vector3Int{1, 2, 4}));
    EXPECT_FALSE(VectorExtension::IsNeighborsWith(Vector3Int{1, 2, 3}, Vector3Int{2, 3, 4},
                                                  Neighboring3Type::SharesEdge));
}

}  // namespace
