// Fuzzes the grid cells and their rasterisation: neighbours, lines, outlines, arcs, discs and
// islands, with cells anywhere in int, any angles and radii up to a few hundred (larger radii only
// cost memory). No input may hang, overflow or leave the cell rules.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "korvelutils/geometry/vector2_int_utils.hpp"
#include "korvelutils/geometry/vector3_int_utils.hpp"
#include "korvelutils/geometry/vector_extension.hpp"

using namespace KorvelUtils;
using namespace FuzzInput;
namespace G = KorvelUtils::Vector2IntUtils;

namespace {

Vector2Int AnyCell(FuzzedDataProvider& in) { return {AnyInt(in), AnyInt(in)}; }

int SmallRadius(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? INT_MIN : in.ConsumeIntegralInRange<int>(-300, 300);
}

void Lines(FuzzedDataProvider& in) {
    const Vector2Int from = AnyCell(in);
    const Vector2Int to{Near(in, from.x, 3000), Near(in, from.y, 3000)};
    const std::vector<Vector2Int> line = G::RasterizeLine(from, to);
    const std::int64_t dx = std::llabs(std::int64_t{to.x} - from.x),
                       dy = std::llabs(std::int64_t{to.y} - from.y);
    Require(line.size() == static_cast<std::size_t>(std::max(dx, dy) + 1));
    Require(std::find(line.begin(), line.end(), to) != line.end());
    Rejectable([&] {
        (void)G::RasterizeLine(from, {Near(in, from.x, 20), Near(in, from.y, 20)}, SmallRadius(in) % 8);
    });
    Rejectable([&] {
        // A line holds a cell per unit of its length, so a long one only costs memory: the far end
        // stays within a few thousand of the near one, unless it is not finite or past the int range.
        const Vector2 near{AnyFloat(in), AnyFloat(in)};
        auto farEnd = [&](float from) {
            const float d = AnyFloat(in);
            if (!std::isfinite(d) || std::fabs(d) >= 2147483648.0f) return d;
            return from + std::clamp(d, -3000.0f, 3000.0f);
        };
        const float farX = farEnd(near.x), farY = farEnd(near.y);
        (void)G::RasterizeFloatingLine(near, {farX, farY});
    });
}

void Outlines(FuzzedDataProvider& in) {
    const int r = SmallRadius(in);
    const Vector2Int center = AnyCell(in);
    const float start = AnyFloat(in), finish = AnyFloat(in);
    Rejectable([&] {
        const std::vector<Vector2Int> outline = G::RasterizeCircumference(r);
        const std::unordered_set<Vector2Int> cells(outline.begin(), outline.end());
        for (Vector2Int c : G::RasterizeCircumference(r, start, finish)) Require(cells.contains(c));
        for (Vector2Int c : G::RasterizeCircumferenceOctants(r, AnyInt(in), AnyInt(in)))
            Require(cells.contains(c));
        for (Vector2Int c : G::RasterizeCircumferencePartialOctant(r, AnyInt(in), start, finish))
            Require(cells.contains(c));
    });
    Rejectable([&] { (void)G::RasterizeCircumference(r, center, start, finish); });
    Rejectable([&] { (void)G::RasterizeCircle(r % 40, center); });
    Rejectable([&] { (void)G::RasterizeCircumferenceOctant(r, AnyInt(in)); });
}

void Islands(FuzzedDataProvider& in) {
    const Vector2Int origin = AnyCell(in);
    const int reach = in.ConsumeIntegralInRange<int>(0, 40);
    const std::uint64_t pattern = in.ConsumeIntegral<std::uint64_t>();
    // A room of `reach` around the origin with scattered walls; everything outside is wall.
    auto isBorder = [&](Vector2Int c) {
        const std::int64_t ox = std::int64_t{c.x} - origin.x, oy = std::int64_t{c.y} - origin.y;
        if (std::llabs(ox) > reach || std::llabs(oy) > reach) return true;
        return ((pattern >> ((ox * 7 + oy * 13) & 63)) & 1) != 0 && (ox != 0 || oy != 0);
    };
    Rejectable([&] {
        const std::vector<Vector2Int> island = G::GetPointIsland(origin, isBorder);
        Require(!island.empty() && island.front() == origin);
        Require(std::unordered_set<Vector2Int>(island.begin(), island.end()).size() == island.size());
    });
}

void Neighbours(FuzzedDataProvider& in) {
    const auto rule2 = static_cast<Neighboring2Type>(in.ConsumeIntegral<int>());
    const auto rule3 = static_cast<Neighboring3Type>(in.ConsumeIntegral<int>());
    Rejectable([&] { (void)G::AreNeighbors(AnyCell(in), AnyCell(in), rule2); });
    Rejectable([&] { (void)VectorExtension::Neighbors(AnyCell(in), rule2); });
    Rejectable([&] {
        (void)VectorExtension::Neighbors(Vector3Int{AnyInt(in), AnyInt(in), AnyInt(in)}, rule3);
    });
    Rejectable([&] {
        (void)Vector3IntUtils::AreNeighbors({AnyInt(in), AnyInt(in), AnyInt(in)},
                                            {AnyInt(in), AnyInt(in), AnyInt(in)}, rule3);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            Lines(in);
            break;
        case 1:
            Outlines(in);
            break;
        case 2:
            Islands(in);
            break;
        default:
            Neighbours(in);
    }
    return 0;
}
