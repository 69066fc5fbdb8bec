#pragma once
// Array2D and Array3D: fixed-size grids (indexed [row, column], or [x, y]) and blocks of values,
// stored flat, first index slowest. Reads outside the bounds are out-of-range errors.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace KorvelUtils {

namespace detail {
inline std::size_t CheckedExtent(int n, const char* what) {
    if (n < 0)
        throw std::invalid_argument(std::string(what) + ": a negative size (" + std::to_string(n) + ")");
    return static_cast<std::size_t>(n);
}
inline void CheckCell(int i, int n, const char* what) {
    if (i < 0 || i >= n)
        throw std::out_of_range(std::string(what) + ": index " + std::to_string(i) + " is outside 0.." +
                                std::to_string(n - 1));
}
}  // namespace detail

/// A fixed-size grid of values indexed [row, column] (or [x, y]), stored flat, first index slowest.
template <typename T>
class Array2D {
  public:
    Array2D() = default;
    /// A grid of `length0` by `length1` cells holding `fill`; a negative size is an error.
    Array2D(int length0, int length1, const T& fill = T{})
        : length0_(length0),
          length1_(length1),
          cells_(detail::CheckedExtent(length0, "Array2D") * detail::CheckedExtent(length1, "Array2D"),
                 fill) {}

    /// The size along dimension 0 (rows) or 1 (columns).
    [[nodiscard]] int GetLength(int dimension) const { return dimension == 0 ? length0_ : length1_; }
    [[nodiscard]] int Length() const { return length0_ * length1_; }
    T& operator()(int i, int j) { return cells_[Offset(i, j)]; }
    const T& operator()(int i, int j) const { return cells_[Offset(i, j)]; }
    /// The cells row by row.
    [[nodiscard]] const std::vector<T>& Cells() const { return cells_; }
    bool operator==(const Array2D&) const = default;

  private:
    [[nodiscard]] std::size_t Offset(int i, int j) const {
        detail::CheckCell(i, length0_, "Array2D");
        detail::CheckCell(j, length1_, "Array2D");
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(length1_) + static_cast<std::size_t>(j);
    }
    int length0_ = 0, length1_ = 0;
    std::vector<T> cells_;
};

/// A fixed-size block of values indexed by three ints, stored flat, first index slowest.
template <typename T>
class Array3D {
  public:
    Array3D() = default;
    Array3D(int length0, int length1, int length2, const T& fill = T{})
        : length0_(length0),
          length1_(length1),
          length2_(length2),
          cells_(detail::CheckedExtent(length0, "Array3D") * detail::CheckedExtent(length1, "Array3D") *
                     detail::CheckedExtent(length2, "Array3D"),
                 fill) {}

    [[nodiscard]] int GetLength(int dimension) const {
        return dimension == 0 ? length0_ : (dimension == 1 ? length1_ : length2_);
    }
    [[nodiscard]] int Length() const { return length0_ * length1_ * length2_; }
    T& operator()(int i, int j, int k) { return cells_[Offset(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return cells_[Offset(i, j, k)]; }
    [[nodiscard]] const std::vector<T>& Cells() const { return cells_; }
    bool operator==(const Array3D&) const = default;

  private:
    [[nodiscard]] std::size_t Offset(int i, int j, int k) const {
        detail::CheckCell(i, length0_, "Array3D");
        detail::CheckCell(j, length1_, "Array3D");
        detail::CheckCell(k, length2_, "Array3D");
        return (static_cast<std::size_t>(i) * static_cast<std::size_t>(length1_) +
                static_cast<std::size_t>(j)) *
                   static_cast<std::size_t>(length2_) +
               static_cast<std::size_t>(k);
    }
    int length0_ = 0, length1_ = 0, length2_ = 0;
    std::vector<T> cells_;
};

}  // namespace KorvelUtils
