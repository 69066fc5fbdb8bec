#pragma once
// EnumerableRectInt: an integer rectangle that can be walked cell by cell, any number of times.
#include <cstddef>
#include <iterator>

#include "engine/core/rect.hpp"
#include "korvelutils/geometry/rect_int_enumerator.hpp"

namespace KorvelUtils {

/// An integer rectangle that can be walked cell by cell, any number of times.
class EnumerableRectInt {
  public:
    RectInt rect{};

    /// A fresh walk over the cells of `rect` (x outer, y inner, both maxima included).
    [[nodiscard]] RectIntEnumerator GetEnumerator() const { return RectIntEnumerator(rect); }

    /// Range support: every loop drives a fresh enumerator.
    class Iterator {
      public:
        using value_type = Vector2Int;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(RectInt r) : walk_(r) { walk_.MoveNext(); }
        Vector2Int operator*() const { return walk_.Current(); }
        Iterator& operator++() {
            walk_.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !walk_.HasCurrent(); }

      private:
        RectIntEnumerator walk_{RectInt{}};
    };
    [[nodiscard]] Iterator begin() const { return Iterator(rect); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
};

}  // namespace KorvelUtils
