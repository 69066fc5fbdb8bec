#pragma once
// CollectionUtils: operations that build new lists, arrays, grids and blocks. Arrays are returned as
// std::vector of a fixed length; asking for an array (or grid, or block) of negative size is an
// error, while a list of negative length is simply empty.
#include <concepts>
#include <functional>
#include <vector>

#include "engine/core/vector.hpp"
#include "korvelutils/collections/multi_array.hpp"

namespace KorvelUtils::CollectionUtils {

/// start, start + 1, ..., start + quantity - 1; a quantity of 0 or less gives an empty list.
[[nodiscard]] std::vector<int> NaturalsList(int quantity, int start);

/// An array of quantity integers start, start + 1, ...; a negative quantity is an error.
[[nodiscard]] std::vector<int> NaturalsArray(int quantity, int start);

/// A quantity.x by quantity.y grid whose cell [i, j] holds (i, j) + start; a scalar stands for both
/// components.
[[nodiscard]] Array2D<Vector2Int> Naturals2(Vector2Int quantity, Vector2Int start);
[[nodiscard]] Array2D<Vector2Int> Naturals2(int quantity, int start);
[[nodiscard]] Array2D<Vector2Int> Naturals2(int quantity, Vector2Int start);
[[nodiscard]] Array2D<Vector2Int> Naturals2(Vector2Int quantity, int start);

/// The same in three dimensions: cell [i, j, k] holds (i, j, k) + start.
[[nodiscard]] Array3D<Vector3Int> Naturals3(Vector3Int quantity, Vector3Int start);
[[nodiscard]] Array3D<Vector3Int> Naturals3(int quantity, int start);
[[nodiscard]] Array3D<Vector3Int> Naturals3(int quantity, Vector3Int start);
[[nodiscard]] Array3D<Vector3Int> Naturals3(Vector3Int quantity, int start);

/// An array of `length` elements, element i being elementByIndex(i), called in index order.
template <typename F>
requires std::invocable<F&, int>
[[nodiscard]] auto CreateArrayByIndex(int length, F elementByIndex) {
    std::vector<std::decay_t<std::invoke_result_t<F&, int>>> out;
    out.reserve(detail::CheckedExtent(length, "CreateArrayByIndex"));
    for (int i = 0; i < length; ++i) out.push_back(std::invoke(elementByIndex, i));
    return out;
}

/// As CreateArrayByIndex; a negative length gives an empty list.
template <typename F>
requires std::invocable<F&, int>
[[nodiscard]] auto CreateListByIndex(int length, F elementByIndex) {
    return CreateArrayByIndex(length < 0 ? 0 : length, elementByIndex);
}

/// An array of `length` copies of value (the same reference `length` times, for references).
template <typename T>
[[nodiscard]] std::vector<T> CreateArray(const T& value, int length) {
    return std::vector<T>(detail::CheckedExtent(length, "CreateArray"), value);
}

/// As CreateArray; a negative length gives an empty list.
template <typename T>
[[nodiscard]] std::vector<T> CreateList(const T& value, int length) {
    return CreateArray(value, length < 0 ? 0 : length);
}

/// `length` distinct new empty lists.
template <typename T>
[[nodiscard]] std::vector<std::vector<T>> NewNestedList(int length) {
    return std::vector<std::vector<T>>(static_cast<std::size_t>(length < 0 ? 0 : length));
}

/// The block that flat position targetIndex falls into when block i (i below maxIndex) holds
/// indexToSize(i) positions; -1 when it lies past them all.
template <typename F>
requires std::invocable<F&, int>
[[nodiscard]] int FindAccumulatedIndex(int targetIndex, int maxIndex, F indexToSize) {
    long long total = 0;  // wide, so that many large blocks cannot wrap the running total
    for (int i = 0; i < maxIndex; ++i) {
        total += static_cast<long long>(std::invoke(indexToSize, i));
        if (targetIndex < total) return i;
    }
    return -1;
}

}  // namespace KorvelUtils::CollectionUtils
