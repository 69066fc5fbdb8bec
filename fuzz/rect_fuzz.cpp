// Fuzzes the rectangle operations: integer rectangles anywhere in int (corners past the int range
// are rejected, never wrapped into a 2^32-cell walk) and float rectangles of any values.
#include <cstdint>

#include "fuzz/fuzz_input.hpp"
#include "korvelutils/geometry/rect_extension.hpp"

using namespace KorvelUtils;
using namespace FuzzInput;
namespace RE = KorvelUtils::RectExtension;

namespace {

void IntRects(FuzzedDataProvider& in) {
    // Width and height stay within 70 of zero, negative and zero sizes included, so the lists and
    // walks below stay short even when the corner sits at an int limit.
    const RectInt rect{AnyInt(in), AnyInt(in), Near(in, 0, 70), Near(in, 0, 70)};
    // All four numbers are unbounded here, so this rectangle is only asked for its corners and one
    // containment test and never walked.
    const RectInt far{AnyInt(in), AnyInt(in), AnyInt(in), AnyInt(in)};
    Rejectable([&] {
        (void)far.xMax(), (void)far.yMax(), (void)far.min(), (void)far.Contains({AnyInt(in), 0});
    });
    Rejectable([&] {
        // Widened before subtracting, so corners at opposite int limits cannot overflow. The 1 is
        // there because both edges count: xMin 0 and xMax 3 make 4 columns.
        const std::int64_t columns = std::int64_t{rect.xMax()} - rect.xMin() + 1;
        const std::int64_t rows = std::int64_t{rect.yMax()} - rect.yMin() + 1;
        const std::vector<Vector2Int> cells = RE::PointList(rect);
        Require(static_cast<std::int64_t>(cells.size()) == columns * rows);
        std::int64_t walked = 0;
        for (Vector2Int c : RE::EnumerablePoints(rect)) {
            // The lazy walk has to give the cells in the same order as PointList, not merely the
            // same set.
            Require(c == cells[static_cast<std::size_t>(walked)]);
            ++walked;
        }
        Require(walked == columns * rows);
        RectIntEnumerator walk = RE::GetEnumerator(rect);
        while (walk.MoveNext()) (void)walk.Current();
        // A finished enumerator must stay finished when asked again.
        Require(!walk.MoveNext());
    });
}

void FloatRects(FuzzedDataProvider& in) {
    const Rect a{AnyFloat(in), AnyFloat(in), AnyFloat(in), AnyFloat(in)};
    const Rect b{AnyFloat(in), AnyFloat(in), AnyFloat(in), AnyFloat(in)};
    const float v = AnyFloat(in);
    // The calls below run outside Rejectable, so an exception from one of them ends the run as a
    // failure.
    const bool keep = in.ConsumeBool();
    (void)RE::WithWidth(a, v, keep);
    (void)RE::WithHeight(a, v, keep);
    (void)RE::WithMin(a, Vector2{v, v});
    (void)RE::WithMaxY(a, v);
    (void)RE::Inverted(a);
    (void)RE::Aspect(a);
    (void)RE::FitTo(a, b, static_cast<RectFittingMode>(in.ConsumeIntegral<int>()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool())
        IntRects(in);
    else
        FloatRects(in);
    return 0;
}
