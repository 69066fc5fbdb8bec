/*
 * Walks the cells from the minima to the maxima with two counters and two flags; MoveNext must
 * come first, since Current throws until it has returned true.
 */
#include "korvelutils/geometry/rect_int_enumerator.hpp"

#include <stdexcept>

namespace KorvelUtils {

RectIntEnumerator::RectIntEnumerator(RectInt rect)
    : xMin_(rect.xMin()), yMin_(rect.yMin()), xMax_(rect.xMax()), yMax_(rect.yMax()) {}

bool RectIntEnumerator::MoveNext() {
    if (finished_) return false;
    // The first step gives the minimum corner without advancing, so equal minima and maxima yield
    // one cell.
    if (!started_) {
        started_ = true;
        i_ = xMin_;
        j_ = yMin_;
        return true;
    }
    // With both axes running 0 to 1, the order is (0,0), (0,1), (1,0), (1,1).
    if (++j_ > yMax_) {
        j_ = yMin_;
        ++i_;
    }
    if (i_ > xMax_) finished_ = true;
    return !finished_;
}

Vector2Int RectIntEnumerator::Current() const {
    if (!HasCurrent())
        throw std::out_of_range("RectIntEnumerator: no current cell (before the start or past the end)");
    return {static_cast<int>(i_), static_cast<int>(j_)};
}

void RectIntEnumerator::Reset() {
    throw std::logic_error("RectIntEnumerator: a cell walk cannot be rewound");
}

}  // namespace KorvelUtils
