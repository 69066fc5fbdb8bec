#pragma once
// Reading and writing the ends of a list, index checks, adding without duplicates, map entries and
// removal by several indices.
#include <concepts>
#include <stdexcept>
#include <vector>

#include "korvelutils/collections/collection_core.hpp"

namespace KorvelUtils {

/// A list that can also lose elements (std::vector, std::deque, ...).
template <typename L>
concept ErasableList = IndexedList<L> && requires(L& l) {
    l.erase(std::ranges::begin(l));
};

namespace detail {
[[noreturn]] inline void EmptyList(const char* operation) {
    throw std::out_of_range(std::string(operation) + ": the list is empty");
}
}  // namespace detail

namespace CollectionExtension {

/// Element 0 of a list read by index; an empty list is an out-of-range error.
template <IndexedList L>
[[nodiscard]] ElementOf<L> First(const L& list) {
    return detail::At(list, 0, "First");
}

/// The first element of a walk-only sequence, or the default when it is empty.
template <Sequence L>
requires(!IndexedList<L>) [[nodiscard]] ElementOf<L> First(L&& list) {
    for (auto&& e : list) return e;
    return ElementOf<L>{};
}

/// The last element of a list read by index; an empty list is an out-of-range error.
template <IndexedList L>
[[nodiscard]] ElementOf<L> Last(const L& list) {
    return detail::At(list, static_cast<long long>(std::ranges::size(list)) - 1, "Last");
}

/// The last element of a walk-only sequence, or the default when it is empty.
template <Sequence L>
requires(!IndexedList<L>) [[nodiscard]] ElementOf<L> Last(L&& list) {
    ElementOf<L> last{};
    for (auto&& e : list) last = e;
    return last;
}

/// count - 1; -1 for an empty list.
template <Collection L>
[[nodiscard]] int LastIndex(const L& list) {
    return detail::CountOf(list) - 1;
}

/// Sets element 0.
template <IndexedList L, typename T>
void First(L& list, T&& value) {
    detail::At(list, 0, "First") = std::forward<T>(value);
}

/// Sets the last element.
template <IndexedList L, typename T>
void Last(L& list, T&& value) {
    detail::At(list, static_cast<long long>(std::ranges::size(list)) - 1, "Last") = std::forward<T>(value);
}

template <ErasableList L>
void RemoveFirst(L& list) {
    if (std::ranges::empty(list)) detail::EmptyList("RemoveFirst");
    list.erase(std::ranges::begin(list));
}

template <ErasableList L>
void RemoveLast(L& list) {
    if (std::ranges::empty(list)) detail::EmptyList("RemoveLast");
    list.erase(std::ranges::prev(std::ranges::end(list)));
}

/// 0 <= index < count.
template <Collection L>
[[nodiscard]] bool IsValidIndex(const L& list, int index) {
    return index >= 0 && index < detail::CountOf(list);
}

/// Appends defaultValue until index is inside the list; a negative index adds nothing and gives false.
template <GrowableCollection L>
bool EnsureValidIndex(L& list, int index, const ElementOf<L>& defaultValue = ElementOf<L>{}) {
    while (index >= 0 && detail::CountOf(list) <= index) list.push_back(defaultValue);
    return IsValidIndex(list, index);
}

/// The count is 0.
template <Collection L>
[[nodiscard]] bool Empty(const L& list) {
    return std::ranges::size(list) == 0;
}

/// Appends each element unless an equal one is already there (earlier appends of this call count).
template <GrowableCollection L, Sequence S>
void AddRangeIfDoesntContain(L& list, S&& elements) {
    for (auto&& e : elements) AddIfDoesntContain(list, e);
}

/// Replaces the value under `key`, or adds the pair.
template <typename M, typename K, typename V>
requires requires(M& m, const K& k, V&& v) { m.insert_or_assign(k, std::forward<V>(v)); }
void Set(M& dictionary, const K& key, V&& value) { dictionary.insert_or_assign(key, std::forward<V>(value)); }

/// Removes the elements at the given positions of the list as it was before the call (ascending,
/// no repeats): the k-th removal takes position indices[k] - k. A position outside the list is an
/// out-of-range error.
template <ErasableList L, IndexedList I>
requires std::integral<ElementOf<I>>
void RemoveAt(L& list, const I& indices) {
    int k = 0;
    for (auto index : indices) {
        long long at = static_cast<long long>(index) - k;
        detail::CheckIndex(at, std::ranges::size(list), "RemoveAt");
        list.erase(std::ranges::begin(list) + static_cast<std::ranges::range_difference_t<L>>(at));
        ++k;
    }
}

}  // namespace CollectionExtension
}  // namespace KorvelUtils
