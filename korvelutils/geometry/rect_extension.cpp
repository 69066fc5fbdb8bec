/*
 * Derives changed rectangles from a by-value parameter, so the caller's rectangle stays as it was.
 * The single-axis forms rebuild a whole position, min or max vector and pass it to the vector
 * form, while mirroring and fitting are built from the width, height and position forms. The
 * integer part hands its cell walk to RectIntEnumerator.
 */
#include "korvelutils/geometry/rect_extension.hpp"

#include "korvelutils/geometry/vector_extension.hpp"

namespace KorvelUtils::RectExtension {

namespace {
float Negate(float v) { return -v; }
}  // namespace

Rect WithWidth(Rect rect, float value, bool preserveAspect) {
    // Taken before the width changes: a 4 by 2 rectangle has aspect 2, so a new width of 10 gives
    // height 5.
    const float a = Aspect(rect);
    rect.width = value;
    if (preserveAspect) rect.height = rect.width / a;
    return rect;
}

Rect WithHeight(Rect rect, float value, bool preserveAspect) {
    const float a = Aspect(rect);
    rect.height = value;
    if (preserveAspect) rect.width = a * rect.height;
    return rect;
}

Rect WithSize(Rect rect, Vector2 value) {
    rect.SetSize(value);
    return rect;
}

Rect WithPos(Rect rect, Vector2 value) {
    rect.SetPosition(value);
    return rect;
}
Rect WithPosX(Rect rect, float value) {
    return WithPos(rect, VectorExtension::WithX(rect.position(), value));
}
Rect WithPosY(Rect rect, float value) {
    return WithPos(rect, VectorExtension::WithY(rect.position(), value));
}

Rect WithMax(Rect rect, Vector2 value) {
    rect.SetMax(value);
    return rect;
}
Rect WithMaxX(Rect rect, float value) { return WithMax(rect, VectorExtension::WithX(rect.max(), value)); }
Rect WithMaxY(Rect rect, float value) { return WithMax(rect, VectorExtension::WithY(rect.max(), value)); }

Rect WithMin(Rect rect, Vector2 value) {
    rect.SetMin(value);
    return rect;
}
Rect WithMinX(Rect rect, float value) { return WithMin(rect, VectorExtension::WithX(rect.min(), value)); }
Rect WithMinY(Rect rect, float value) { return WithMin(rect, VectorExtension::WithY(rect.min(), value)); }

// Position and width change sign together: x 3 with width 4 becomes x -3 with width -4, so the far
// edge moves from 7 to -7.
Rect WithInvertedX(Rect rect) { return WithWidth(WithPosX(rect, Negate), Negate, false); }
Rect WithInvertedY(Rect rect) { return WithHeight(WithPosY(rect, Negate), Negate, false); }
Rect Inverted(Rect rect) { return WithInvertedY(WithInvertedX(rect)); }

float Aspect(Rect rect) { return rect.width / rect.height; }

Rect FitTo(Rect r1, Rect r2, RectFittingMode fittingMode) {
    const float a1 = Aspect(r1), a2 = Aspect(r2);
    switch (fittingMode) {
        case RectFittingMode::Fit:
            // A smaller aspect means r1 is relatively taller, so height is the limiting side: a 1
            // by 1 r1 in a 4 by 2 r2 becomes 2 by 2, where Envelope matches width and gives 4 by
            // 4.
            return a1 < a2 ? WithHeight(r1, r2.height, true) : WithWidth(r1, r2.width, true);
        case RectFittingMode::Envelope:
            return a1 < a2 ? WithWidth(r1, r2.width, true) : WithHeight(r1, r2.height, true);
    }
    return r1;
}

std::vector<Vector2Int> PointList(RectInt rect) {
    std::vector<Vector2Int> cells;
    // The walk starts before its first cell, so MoveNext has to succeed before each Current.
    for (RectIntEnumerator walk(rect); walk.MoveNext();) cells.push_back(walk.Current());
    return cells;
}

RectIntEnumerator GetEnumerator(RectInt rect) { return RectIntEnumerator(rect); }

EnumerableRectInt EnumerablePoints(RectInt rect) { return EnumerableRectInt{rect}; }

}  // namespace KorvelUtils::RectExtension
