#pragma once
// Vector2IntUtils: the square cell grid addressed by 2D integer vectors (x right, y up):
// neighbourhoods, lines, circles, outlines and arcs as cell lists, and the island a border encloses.
// Every call returns a new list. Angles of the circle forms are degrees clockwise from straight up
// (0 up, 90 right); octant k spans 45k to 45(k + 1). Forms with a `center` return the cells of the
// form without it, each with `center` added, in the same order.
#include <concepts>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/vector.hpp"
#include "korvelutils/geometry/island_fill.hpp"
#include "korvelutils/geometry/neighboring_type.hpp"

namespace KorvelUtils::Vector2IntUtils {

// ---- Neighbourhoods ----

/// The offsets the rule includes, x outer and y inner, each from -1 to 1.
[[nodiscard]] std::vector<Vector2Int> Neighbors(
    Neighboring2Type neighboringRule = Neighboring2Type::SharesEdge);
/// True when `second` is among the neighbours of `first`; a cell is never its own neighbour.
[[nodiscard]] bool AreNeighbors(Vector2Int first, Vector2Int second,
                                Neighboring2Type neighboringRule = Neighboring2Type::SharesEdge);

// ---- Lines ----

/// Cells of the straight line, max(dx, dy) + 1 of them; vertical and horizontal lines ascend.
[[nodiscard]] std::vector<Vector2Int> RasterizeLine(Vector2Int from, Vector2Int to);
/// Union of the discs of radius `thickness` around every cell of the line, each cell once.
[[nodiscard]] std::vector<Vector2Int> RasterizeLine(Vector2Int from, Vector2Int to, int thickness);
/// The line between two float points rounded to cells (halves to even). Only equal, vertical and
/// horizontal cell pairs give cells; any other pair gives an empty list.
[[nodiscard]] std::vector<Vector2Int> RasterizeFloatingLine(Vector2 from, Vector2 to);

// ---- Discs and outlines (a negative radius counts as its absolute value) ----

/// The outline followed by the island inside it; repeats are kept.
[[nodiscard]] std::vector<Vector2Int> RasterizeCircle(int radius);
[[nodiscard]] std::vector<Vector2Int> RasterizeCircle(int radius, Vector2Int center);
/// The full outline, closed under edge adjacency.
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumference(int radius);
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumference(int radius, Vector2Int center);
/// The arc of the outline between two angles.
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumference(int radius, float startAngle, float finishAngle);
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumference(int radius, Vector2Int center, float startAngle,
                                                             float finishAngle);
/// The right half of the outline (0 to 180 degrees).
[[nodiscard]] std::vector<Vector2Int> RasterizeSemicircumference(int radius);
[[nodiscard]] std::vector<Vector2Int> RasterizeSemicircumference(int radius, Vector2Int center);
/// The upper-right quarter (0 to 90 degrees).
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumferenceQuadrant(int radius);
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumferenceQuadrant(int radius, Vector2Int center);
/// Octant 0 (0 to 45 degrees).
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumferenceOctant(int radius);
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumferenceOctant(int radius, Vector2Int center);
/// Octant `octantIndex`; k and k + 8 give the same cells.
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumferenceOctant(int radius, int octantIndex);
/// Whole octants `startOctant` to `finishOctant`, each cell once; an empty range gives no cells.
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumferenceOctants(int radius, int startOctant,
                                                                    int finishOctant);
/// The part of octant 0 between two angles (clamped to [0, 45]).
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumferencePartialOctant(int radius, float startAngle,
                                                                          float finishAngle);
/// The part of octant `octantIndex` between two absolute angles.
[[nodiscard]] std::vector<Vector2Int> RasterizeCircumferencePartialOctant(int radius, int octantIndex,
                                                                          float startAngle,
                                                                          float finishAngle);

// ---- Islands ----

/// Cells reached from `origin` over edge neighbours without expanding border cells, in the order of
/// discovery; the border cells that touch the island are included once. The border must enclose
/// `origin`, or the fill does not end.
[[nodiscard]] std::vector<Vector2Int> GetPointIsland(Vector2Int origin,
                                                     const std::vector<Vector2Int>& border);
[[nodiscard]] std::vector<Vector2Int> GetPointIsland(Vector2Int origin,
                                                     const std::function<bool(Vector2Int)>& isBorder);

/// A border test that can be called on a cell and answers whether the cell is border; std::function
/// has its own overload.
template <typename F>
concept CellTest =
    std::is_invocable_r_v<bool, F&, Vector2Int> && !std::is_member_pointer_v<std::remove_cvref_t<F>> &&
    !std::same_as<std::remove_cvref_t<F>, std::function<bool(Vector2Int)>>;

/// The same island with any callable border test (a lambda, say), called in line rather than
/// through std::function. A null function pointer throws std::invalid_argument.
template <CellTest IsBorder>
[[nodiscard]] std::vector<Vector2Int> GetPointIsland(Vector2Int origin, IsBorder&& isBorder) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<IsBorder>>)
        if (isBorder == nullptr)
            throw std::invalid_argument("GetPointIsland: the border predicate is missing");
    return IslandFillDetail::FillIsland(origin, isBorder, "GetPointIsland");
}

}  // namespace KorvelUtils::Vector2IntUtils
