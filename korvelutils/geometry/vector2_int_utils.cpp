#include "korvelutils/geometry/vector2_int_utils.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/mathf.hpp"
#include "korvelutils/geometry/vector_extension.hpp"
#include "korvelutils/graphs/graph_search.hpp"

namespace KorvelUtils::Vector2IntUtils {

namespace {

using Cells = std::vector<Vector2Int>;

/// Appends the cells of `other` that `target` does not hold yet, in order; a cell listed twice in
/// `other` goes in once. A hash set mirrors `target`, so this is linear rather than quadratic.
class CellAppender {
  public:
    explicit CellAppender(Cells& target) : target_(target), seen_(target.begin(), target.end()) {}
    void Append(const Cells& other) {
        for (Vector2Int c : other)
            if (seen_.insert(c).second) target_.push_back(c);
    }

  private:
    Cells& target_;
    std::unordered_set<Vector2Int> seen_;
};

Cells AppendedWithoutRepeats(Cells target, const Cells& other) {
    CellAppender(target).Append(other);
    return target;
}

Cells Translated(Cells cells, Vector2Int center) {
    for (Vector2Int& c : cells) c = c + center;
    return cells;
}

template <typename F>
Cells Mapped(Cells cells, F&& f) {
    for (Vector2Int& c : cells) c = f(c);
    return cells;
}

Vector2Int Mirrored(Vector2Int c) { return {c.y, c.x}; }

/// The angle of a cell, clockwise from up; the walk of octant 0 only meets cells in [0, 90].
float AngleFromUp(Vector2Int c) { return Vector2::Angle(Vector2::up(), static_cast<Vector2>(c)); }

/// Cells from the smaller to the larger coordinate along one axis.
Cells AxisRun(Vector2Int from, Vector2Int to) {
    Cells out;
    if (from.x == to.x) {
        for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) out.push_back({from.x, y});
    } else {
        for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) out.push_back({x, from.y});
    }
    return out;
}

/// The walk of octant 0 from (0, r) toward the diagonal, keeping the cells whose angle lies in
/// [startAngle, finishAngle] after both are clamped to the octant.
Cells OctantWalk(int radius, float startAngle, float finishAngle) {
    if (radius == 0) return {{0, 0}};
    const int r = std::abs(radius);
    const float rf = static_cast<float>(r);
    startAngle = Mathf::Clamp(startAngle, 0.0f, 45.0f);
    finishAngle = Mathf::Clamp(finishAngle, startAngle, 45.0f);
    Cells out;
    Vector2Int cell{0, r};
    for (float angle = 0.0f; angle <= finishAngle;) {
        if (angle >= startAngle) out.push_back(cell);
        Vector2Int across{cell.x + 1, cell.y}, inward{cell.x + 1, cell.y - 1};
        bool takeInward = std::fabs(inward.magnitude() - rf) < std::fabs(across.magnitude() - rf);
        cell = takeInward ? inward : across;
        angle = AngleFromUp(cell);
    }
    return out;
}

/// Octant indices repeat every 8; negative ones count backwards from octant 0.
int WrappedOctant(int k) { return ((k % 8) + 8) % 8; }

/// Octant-0 cells moved into octant k: mirrored when k is odd, then k / 2 clockwise quarter turns.
Cells IntoOctant(Cells cells, int k) {
    k = WrappedOctant(k);
    return Mapped(std::move(cells), [k](Vector2Int c) {
        if (k % 2 != 0) c = Mirrored(c);
        return VectorExtension::RotatedBy90Clockwise(c, k / 2);
    });
}

}  // namespace

// ---- Neighbourhoods ----

std::vector<Vector2Int> Neighbors(Neighboring2Type neighboringRule) {
    Cells out;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) {
            int m = std::abs(x) + std::abs(y);
            if (m == 0) continue;
            Neighboring2Type cls = m == 1 ? Neighboring2Type::SharesEdge : Neighboring2Type::SharesVertex;
            if (Includes(neighboringRule, cls)) out.push_back({x, y});
        }
    return out;
}

bool AreNeighbors(Vector2Int first, Vector2Int second, Neighboring2Type neighboringRule) {
    return std::ranges::any_of(Neighbors(neighboringRule), [&](Vector2Int o) { return first + o == second; });
}

// ---- Lines ----

std::vector<Vector2Int> RasterizeLine(Vector2Int from, Vector2Int to) {
    if (from == to) return {from};
    if (from.x == to.x || from.y == to.y) return AxisRun(from, to);
    const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    // The minor axis advances by the rounded share k·minor/major, computed in single precision.
    auto share = [](int k, int minor, int major) {
        float f = static_cast<float>(static_cast<long long>(k) * minor) / static_cast<float>(major);
        return Mathf::RoundToInt(f);
    };
    Cells out;
    const int major = std::max(dx, dy);
    out.reserve(static_cast<std::size_t>(major) + 1);
    for (int k = 0; k <= major; ++k) {
        if (dx == dy)
            out.push_back({from.x + k * sx, from.y + k * sy});
        else if (dx > dy)
            out.push_back({from.x + k * sx, from.y + sy * share(k, dy, dx)});
        else
            out.push_back({from.x + sx * share(k, dx, dy), from.y + k * sy});
    }
    return out;
}

std::vector<Vector2Int> RasterizeLine(Vector2Int from, Vector2Int to, int thickness) {
    // Every disc is the same disc moved, so it is rasterised once.
    const Cells disc = RasterizeCircle(thickness);
    Cells out;
    CellAppender appender(out);
    for (Vector2Int c : RasterizeLine(from, to)) appender.Append(Translated(disc, c));
    return out;
}

std::vector<Vector2Int> RasterizeFloatingLine(Vector2 from, Vector2 to) {
    // Rounded to cells, then drawn as a cell line; lines that are neither vertical nor horizontal
    // get their cells too rather than none.
    return RasterizeLine(VectorExtension::RoundedToInt(from), VectorExtension::RoundedToInt(to));
}

// ---- Discs and outlines ----

std::vector<Vector2Int> RasterizeCircle(int radius) {
    Cells border = RasterizeCircumference(radius);
    Cells island = GetPointIsland({0, 0}, border);
    border.insert(border.end(), island.begin(), island.end());
    return border;
}

std::vector<Vector2Int> RasterizeCircle(int radius, Vector2Int center) {
    return Translated(RasterizeCircle(radius), center);
}

std::vector<Vector2Int> RasterizeCircumference(int radius) {
    Cells semi = RasterizeSemicircumference(radius);
    return AppendedWithoutRepeats(semi, Mapped(semi, VectorExtension::RotatedBy180Clockwise));
}

std::vector<Vector2Int> RasterizeCircumference(int radius, Vector2Int center) {
    return Translated(RasterizeCircumference(radius), center);
}

std::vector<Vector2Int> RasterizeCircumference(int radius, float startAngle, float finishAngle) {
    const int so = static_cast<int>(std::ceil(startAngle / 45.0f));
    const int fo = static_cast<int>(std::floor(finishAngle / 45.0f));
    if (fo < so) return RasterizeCircumferencePartialOctant(radius, so - 1, startAngle, finishAngle);
    Cells out;
    CellAppender appender(out);
    if (45.0f * static_cast<float>(so) - startAngle > 0.0f)
        appender.Append(
            RasterizeCircumferencePartialOctant(radius, so - 1, startAngle, 45.0f * static_cast<float>(so)));
    appender.Append(RasterizeCircumferenceOctants(radius, so, fo - 1));
    appender.Append(
        RasterizeCircumferencePartialOctant(radius, fo, 45.0f * static_cast<float>(fo - 1), finishAngle));
    return out;
}

std::vector<Vector2Int> RasterizeCircumference(int radius, Vector2Int center, float startAngle,
                                               float finishAngle) {
    return Translated(RasterizeCircumference(radius, startAngle, finishAngle), center);
}

std::vector<Vector2Int> RasterizeSemicircumference(int radius) {
    Cells quadrant = RasterizeCircumferenceQuadrant(radius);
    return AppendedWithoutRepeats(
        quadrant, Mapped(quadrant, [](Vector2Int c) { return VectorExtension::RotatedBy90Clockwise(c); }));
}

std::vector<Vector2Int> RasterizeSemicircumference(int radius, Vector2Int center) {
    return Translated(RasterizeSemicircumference(radius), center);
}

std::vector<Vector2Int> RasterizeCircumferenceQuadrant(int radius) {
    Cells octant = RasterizeCircumferenceOctant(radius);
    return AppendedWithoutRepeats(octant, Mapped(octant, Mirrored));
}

std::vector<Vector2Int> RasterizeCircumferenceQuadrant(int radius, Vector2Int center) {
    return Translated(RasterizeCircumferenceQuadrant(radius), center);
}

std::vector<Vector2Int> RasterizeCircumferenceOctant(int radius) { return OctantWalk(radius, 0.0f, 45.0f); }

std::vector<Vector2Int> RasterizeCircumferenceOctant(int radius, Vector2Int center) {
    return Translated(RasterizeCircumferenceOctant(radius), center);
}

std::vector<Vector2Int> RasterizeCircumferenceOctant(int radius, int octantIndex) {
    return IntoOctant(RasterizeCircumferenceOctant(radius), octantIndex);
}

std::vector<Vector2Int> RasterizeCircumferenceOctants(int radius, int startOctant, int finishOctant) {
    Cells out;
    CellAppender appender(out);
    for (int k = startOctant; k <= finishOctant; ++k)
        appender.Append(RasterizeCircumferenceOctant(radius, k));
    return out;
}

std::vector<Vector2Int> RasterizeCircumferencePartialOctant(int radius, float startAngle, float finishAngle) {
    return OctantWalk(radius, startAngle, finishAngle);
}

std::vector<Vector2Int> RasterizeCircumferencePartialOctant(int radius, int octantIndex, float startAngle,
                                                            float finishAngle) {
    const float a = 45.0f * static_cast<float>(octantIndex);
    // An odd octant is octant 0 mirrored (angle α becomes 90 - α) and turned, so the requested
    // angles map back onto octant 0 reversed: α from a + 45 - finish to a + 45 - start.
    Cells cells = WrappedOctant(octantIndex) % 2 == 0
                      ? OctantWalk(radius, startAngle - a, finishAngle - a)
                      : OctantWalk(radius, a + 45.0f - finishAngle, a + 45.0f - startAngle);
    return IntoOctant(std::move(cells), octantIndex);
}

// ---- Islands ----

std::vector<Vector2Int> GetPointIsland(Vector2Int origin, const std::vector<Vector2Int>& border) {
    std::unordered_set<Vector2Int> borderCells(border.begin(), border.end());
    return GetPointIsland(origin, [&](Vector2Int c) { return borderCells.contains(c); });
}

std::vector<Vector2Int> GetPointIsland(Vector2Int origin, const std::function<bool(Vector2Int)>& isBorder) {
    if (!isBorder) throw std::invalid_argument("GetPointIsland: the border predicate is missing");
    // Edge neighbours in the grid's fixed order; border cells are reached but never expanded, and a
    // border origin gives just itself.
    auto edgeNeighbours = [](const Vector2Int& c) {
        return std::array<Vector2Int, 4>{{{c.x - 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}, {c.x + 1, c.y}}};
    };
    return GraphSolver::ReachableNodes(
        edgeNeighbours, origin, [&](const Vector2Int& c) { return isBorder(c); }, true);
}

}  // namespace KorvelUtils::Vector2IntUtils
