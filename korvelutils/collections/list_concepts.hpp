#pragma once
// What the library's list operations ask of their list parameters.
#include <concepts>
#include <ranges>

namespace KorvelUtils {

/// Can be walked once from first to last element.
template <typename L>
concept Sequence = std::ranges::input_range<L>;

/// A sequence that also knows its element count.
template <typename L>
concept Collection = std::ranges::input_range<L> && std::ranges::sized_range<L>;

/// A collection that also grows by one element at the end.
template <typename L>
concept GrowableCollection = Collection<L> && requires(L& l, std::ranges::range_value_t<L> v) {
    l.push_back(v);
};

/// A collection read by 0-based index.
template <typename L>
concept IndexedList = std::ranges::random_access_range<L> && std::ranges::sized_range<L>;

/// The element type of a list parameter, without references or const.
template <typename L>
using ElementOf = std::ranges::range_value_t<std::remove_cvref_t<L>>;

/// What walking a list parameter yields (a reference to its element, const for a const list).
template <typename L>
using RefOf = std::ranges::range_reference_t<L>;

}  // namespace KorvelUtils
