#pragma once
// Vector3IntUtils: neighbourhoods of the cubic cell grid addressed by 3D integer vectors.
#include <vector>

#include "engine/core/vector.hpp"
#include "korvelutils/geometry/neighboring_type.hpp"

namespace KorvelUtils::Vector3IntUtils {

/// The offsets the rule includes, x outermost and z innermost, each axis from -1 to 1.
[[nodiscard]] std::vector<Vector3Int> Neighbors(
    Neighboring3Type neighboringRule = Neighboring3Type::SharesFace);
/// True when `second` is among the neighbours of `first`; a cell is never its own neighbour.
[[nodiscard]] bool AreNeighbors(Vector3Int first, Vector3Int second,
                                Neighboring3Type neighboringRule = Neighboring3Type::SharesFace);
[[nodiscard]] constexpr Vector3Int Forward() { return {0, 0, 1}; }
[[nodiscard]] constexpr Vector3Int Back() { return {0, 0, -1}; }

}  // namespace KorvelUtils::Vector3IntUtils
