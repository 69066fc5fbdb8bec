/*
 * Lists the offsets around a grid cell and tests whether two cells are neighbours by trying those
 * same offsets.
 */
#include "korvelutils/geometry/vector3_int_utils.hpp"

#include <algorithm>
#include <cstdlib>

namespace KorvelUtils::Vector3IntUtils {

std::vector<Vector3Int> Neighbors(Neighboring3Type neighboringRule) {
    static constexpr Neighboring3Type classes[] = {Neighboring3Type::SharesFace, Neighboring3Type::SharesEdge,
                                                   Neighboring3Type::SharesVertex};
    std::vector<Vector3Int> out;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                // m counts the non-zero axes: 1 is a face, 2 an edge, 3 a corner, so (1, -1, 0)
                // gives 2 and reads classes[1], SharesEdge.
                int m = std::abs(x) + std::abs(y) + std::abs(z);
                // The centre has m = 0 and must be dropped before classes[m - 1] is read.
                if (m != 0 && Includes(neighboringRule, classes[m - 1])) out.push_back({x, y, z});
            }
    return out;
}

bool AreNeighbors(Vector3Int first, Vector3Int second, Neighboring3Type neighboringRule) {
    std::vector<Vector3Int> offsets = Neighbors(neighboringRule);
    return std::ranges::any_of(offsets,
                               [&](Vector3Int o) { return Vector3Int::SumChecked(first, o) == second; });
}

}  // namespace KorvelUtils::Vector3IntUtils
