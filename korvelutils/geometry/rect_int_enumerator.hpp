#pragma once
// RectIntEnumerator: a one-pass walk over the cells of an integer rectangle, x outer and y inner,
// both maxima included. It works on its own copy of the rectangle and cannot be rewound.
#include <cstdint>

#include "engine/core/rect.hpp"

namespace KorvelUtils {

/// A one-pass walk over the cells of an integer rectangle, x outer and y inner, both maxima included.
class RectIntEnumerator {
  public:
    explicit RectIntEnumerator(RectInt rect);

    /// Steps to the next cell; false once every cell has been given, and from then on.
    bool MoveNext();
    /// True after a MoveNext that returned true.
    [[nodiscard]] bool HasCurrent() const { return started_ && !finished_; }
    /// The cell the last MoveNext stepped to; asking before the first step or after the end is an
    /// error (std::out_of_range).
    [[nodiscard]] Vector2Int Current() const;
    /// A walk cannot restart: always throws std::logic_error.
    [[noreturn]] void Reset();

  private:
    // 64-bit positions, so a rectangle that reaches the int limits still ends.
    std::int64_t xMin_, yMin_, xMax_, yMax_;
    std::int64_t i_ = 0, j_ = 0;
    bool started_ = false, finished_ = false;
};

}  // namespace KorvelUtils
