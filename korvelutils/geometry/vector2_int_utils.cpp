// Grid cell operations of Vector2IntUtils.
//
// Sections: cell sets and shared walks | neighbourhoods | lines | discs and outlines | islands.
#include "korvelutils/geometry/vector2_int_utils.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/mathf.hpp"
#include "korvelutils/geometry/island_fill.hpp"
#include "korvelutils/geometry/vector_extension.hpp"

namespace KorvelUtils::Vector2IntUtils {

namespace {

using Cells = std::vector<Vector2Int>;

/// Below this many steps a line's single-precision share k·minor/major is within 1/(2·major) of
/// the exact quotient (major² < 2^23), so it never rounds across a half.
constexpr std::int64_t kExactShareLimit = 2896;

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
    for (Vector2Int& c : cells) c = Vector2Int::SumChecked(c, center);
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

/// Cells from the smaller to the larger coordinate along one axis (64-bit steps, so a run that
/// ends at INT_MAX ends).
Cells AxisRun(Vector2Int from, Vector2Int to) {
    const bool vertical = from.x == to.x;
    const std::int64_t lo = vertical ? std::min(from.y, to.y) : std::min(from.x, to.x);
    const std::int64_t hi = vertical ? std::max(from.y, to.y) : std::max(from.x, to.x);
    Cells out;
    out.reserve(static_cast<std::size_t>(hi - lo) + 1);
    for (std::int64_t v = lo; v <= hi; ++v)
        out.push_back(vertical ? Vector2Int{from.x, static_cast<int>(v)}
                               : Vector2Int{static_cast<int>(v), from.y});
    return out;
}

/// The walk of octant 0 from (0, r) toward the diagonal, keeping the cells whose angle lies in
/// [startAngle, finishAngle] after both are clamped to the octant.
/// A NaN bound gives no cells. The cell lengths are measured exactly in 64 bits before the
/// single-precision root, so radii past 46,340 walk the same way small ones do.
Cells OctantWalk(int radius, float startAngle, float finishAngle) {
    if (std::isnan(startAngle) || std::isnan(finishAngle)) return {};
    if (radius == 0) return {{0, 0}};
    const int r = Mathf::AbsChecked(radius);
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

/// The cells of a line shorter than kExactShareLimit steps, written from `out` on. The minor axis
/// advances by k·minor/major rounded half to even; below the limit the single-precision quotient
/// rounds to the same integer as the exact one, so a fixed-point sum walks it. k·minor/major + 1/2
/// is a multiple of 1/(2·major), at least 1/5792 from the next integer unless it is one (a tie); the
/// sum has 32 fraction bits and rounds its step up, so it runs ahead of the exact value by less
/// than 2896 units of 2^-32. Its integer part is therefore the share rounded half up, and a
/// fraction below 2^16 marks a tie, where an odd share goes down to the even one. Each cell depends
/// on the previous only through one addition, so the walk runs at the speed of its stores.
template <bool AlongX>
void WalkLine(Vector2Int* out, Vector2Int from, int major, int minor, int sx, int sy) {
    const std::uint64_t step =
        ((std::uint64_t{static_cast<unsigned>(minor)} << 32) + static_cast<unsigned>(major) - 1) /
        static_cast<unsigned>(major);
    // Unsigned coordinates: the step past the last cell may leave int, and must wrap, not overflow.
    const unsigned stepMajor = static_cast<unsigned>(AlongX ? sx : sy);
    const unsigned flipMinor = (AlongX ? sy : sx) < 0 ? ~0u : 0u;  // negates a share: (n ^ f) - f
    unsigned a = static_cast<unsigned>(AlongX ? from.x : from.y);
    const unsigned b = static_cast<unsigned>(AlongX ? from.y : from.x);
    std::uint64_t share = std::uint64_t{1} << 31;  // one half: rounds to nearest
    for (int k = 0; k <= major; ++k, a += stepMajor, share += step) {
        const auto n = static_cast<unsigned>(share >> 32);
        const unsigned tie = static_cast<unsigned>(static_cast<std::uint32_t>(share) < (1u << 16));
        const unsigned even = n - (tie & n & 1u);
        const auto m = static_cast<int>(b + ((even ^ flipMinor) - flipMinor));
        *out++ = AlongX ? Vector2Int{static_cast<int>(a), m} : Vector2Int{m, static_cast<int>(a)};
    }
}

/// A diagonal of `steps` + 1 cells: both axes step every time, at any length.
void WalkDiagonal(Vector2Int* out, Vector2Int from, std::int64_t steps, int sx, int sy) {
    unsigned a = static_cast<unsigned>(from.x), b = static_cast<unsigned>(from.y);
    for (std::int64_t k = 0; k <= steps; ++k, a += static_cast<unsigned>(sx), b += static_cast<unsigned>(sy))
        *out++ = {static_cast<int>(a), static_cast<int>(b)};
}

/// Octant indices repeat every 8; negative ones count backwards from octant 0.
int WrappedOctant(std::int64_t k) { return static_cast<int>(((k % 8) + 8) % 8); }

/// `angle` moved by whole turns, computed in double so that large angles move exactly.
float TurnedBack(float angle, double turns) {
    return static_cast<float>(static_cast<double>(angle) - 360.0 * turns);
}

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
    return std::ranges::any_of(Neighbors(neighboringRule),
                               [&](Vector2Int o) { return Vector2Int::SumChecked(first, o) == second; });
}

// ---- Lines ----

std::vector<Vector2Int> RasterizeLine(Vector2Int from, Vector2Int to) {
    if (from == to) return {from};
    if (from.x == to.x || from.y == to.y) return AxisRun(from, to);
    // Spans in 64 bits: the ends may lie anywhere in int. Every cell lies between them, so fits.
    const std::int64_t dx = std::abs(std::int64_t{to.x} - from.x), dy = std::abs(std::int64_t{to.y} - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    const bool alongX = dx >= dy;
    const std::int64_t major = alongX ? dx : dy, minor = alongX ? dy : dx;
    // Sized first and written through a pointer: the walks then keep everything in registers.
    Cells out(static_cast<std::size_t>(major) + 1);
    if (dx == dy) {
        WalkDiagonal(out.data(), from, major, sx, sy);
    } else if (major < kExactShareLimit) {
        const int mj = static_cast<int>(major), mn = static_cast<int>(minor);
        if (alongX)
            WalkLine<true>(out.data(), from, mj, mn, sx, sy);
        else
            WalkLine<false>(out.data(), from, mj, mn, sx, sy);
    } else {
        // Long lines round the share exactly as the single-precision quotient does.
        for (std::int64_t k = 0; k <= major; ++k) {
            const std::int64_t n =
                Mathf::RoundToInt(static_cast<float>(k * minor) / static_cast<float>(major));
            out[static_cast<std::size_t>(k)] =
                alongX ? Vector2Int{static_cast<int>(from.x + k * sx), static_cast<int>(from.y + n * sy)}
                       : Vector2Int{static_cast<int>(from.x + n * sx), static_cast<int>(from.y + k * sy)};
        }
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
    // get their cells too rather than none. A line with a non-finite end has no cells.
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y))
        return {};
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
    if (!std::isfinite(startAngle) || !std::isfinite(finishAngle)) return {};
    // Octant k and k + 8 hold the same cells, so whole turns come off both angles alike, leaving
    // the start in [0, 360).
    if (startAngle < 0.0f || startAngle >= 360.0f) {
        // fmod is exact; the span is kept in double, so the finish moves with the start.
        const double span = static_cast<double>(finishAngle) - static_cast<double>(startAngle);
        startAngle = std::fmod(startAngle, 360.0f);
        if (startAngle < 0.0f) startAngle += 360.0f;
        if (startAngle >= 360.0f) startAngle = 0.0f;  // a start a hair below 0 rounded up a whole turn
        finishAngle = static_cast<float>(std::clamp(startAngle + span, -1e30, 1e30));
    }
    const int so = static_cast<int>(std::ceil(startAngle / 45.0f));
    // Eight whole octants already hold every cell, so a finish further round adds nothing.
    const int fo = static_cast<int>(
        std::clamp(std::floor(static_cast<double>(finishAngle) / 45.0), double(so - 1), double(so + 8)));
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
    // Octants repeat every 8, so no more than 8 can add cells; 64-bit steps end at INT_MAX.
    const std::int64_t last = std::min<std::int64_t>(finishOctant, std::int64_t{startOctant} + 7);
    for (std::int64_t k = startOctant; k <= last; ++k)
        appender.Append(IntoOctant(RasterizeCircumferenceOctant(radius), WrappedOctant(k)));
    return out;
}

std::vector<Vector2Int> RasterizeCircumferencePartialOctant(int radius, float startAngle, float finishAngle) {
    return OctantWalk(radius, startAngle, finishAngle);
}

std::vector<Vector2Int> RasterizeCircumferencePartialOctant(int radius, int octantIndex, float startAngle,
                                                            float finishAngle) {
    // Octant k and k + 8 hold the same cells: whole turns come off the index and both angles.
    const int k = WrappedOctant(octantIndex);
    const double turns = static_cast<double>((std::int64_t{octantIndex} - k) / 8);
    if (turns != 0.0) {
        startAngle = TurnedBack(startAngle, turns);
        finishAngle = TurnedBack(finishAngle, turns);
    }
    const float a = 45.0f * static_cast<float>(k);
    // An odd octant is octant 0 mirrored (angle α becomes 90 - α) and turned, so the requested
    // angles map back onto octant 0 reversed: α from a + 45 - finish to a + 45 - start.
    Cells cells = k % 2 == 0 ? OctantWalk(radius, startAngle - a, finishAngle - a)
                             : OctantWalk(radius, a + 45.0f - finishAngle, a + 45.0f - startAngle);
    return IntoOctant(std::move(cells), k);
}

// ---- Islands ----

std::vector<Vector2Int> GetPointIsland(Vector2Int origin, const std::vector<Vector2Int>& border) {
    std::unordered_set<Vector2Int> borderCells(border.begin(), border.end());
    auto isBorder = [&](Vector2Int c) { return borderCells.contains(c); };
    return IslandFillDetail::FillIsland(origin, isBorder, "GetPointIsland");
}

std::vector<Vector2Int> GetPointIsland(Vector2Int origin, const std::function<bool(Vector2Int)>& isBorder) {
    if (!isBorder) throw std::invalid_argument("GetPointIsland: the border predicate is missing");
    return IslandFillDetail::FillIsland(origin, isBorder, "GetPointIsland");
}

}  // namespace KorvelUtils::Vector2IntUtils

namespace KorvelUtils::IslandFillDetail {

namespace {

struct Kept {
    CellSet set;
    std::vector<Vector2Int> queue, open;
    bool busy = false;
};
thread_local Kept kept;

// A fill that made more blocks than this (about 130 KB of bits), or queued more cells (512 KB), gives
// them back when it ends.
constexpr std::size_t kKeptBlocks = 256;
constexpr std::size_t kKeptCells = std::size_t{1} << 16;

}  // namespace

FillScratch::FillScratch() : set_(&ownSet_), queue_(&ownQueue_), open_(&ownOpen_) {
    if (kept.busy) return;
    kept.busy = kept_ = true;
    set_ = &kept.set;
    queue_ = &kept.queue;
    open_ = &kept.open;
    set_->Begin();
}

void FillScratch::Done(std::size_t count) {
    if (!kept_ || set_->BlockCount() > kKeptBlocks) return;
    set_->Clear(queue_->data(), count);
    clean_ = true;
}

FillScratch::~FillScratch() {
    if (!kept_) return;
    if (!clean_) kept.set = CellSet{};
    if (kept.queue.size() > kKeptCells) kept.queue = std::vector<Vector2Int>{};
    if (kept.open.size() > kKeptCells) kept.open = std::vector<Vector2Int>{};
    kept.busy = false;
}

}  // namespace KorvelUtils::IslandFillDetail
