#pragma once
// Searches by element or by position, and whole-list tests.
#include <concepts>
#include <functional>
#include <vector>

#include "korvelutils/collections/collection_core.hpp"

namespace KorvelUtils::CollectionExtension {

/// The first element that passes, or the element type's default; the walk stops at the match.
template <Sequence L, typename P>
requires std::predicate<P&, RefOf<L>>
[[nodiscard]] ElementOf<L> Find(L&& list, P predicate) {
    for (auto&& e : list)
        if (std::invoke(predicate, e)) return e;
    return ElementOf<L>{};
}

/// The index of the first element that passes, or -1.
template <IndexedList L, typename P>
requires std::predicate<P&, RefOf<L>>
[[nodiscard]] int FindIndex(L&& list, P predicate) {
    for (int i = 0; i < detail::CountOf(list); ++i)
        if (std::invoke(predicate, std::ranges::begin(list)[i])) return i;
    return -1;
}

/// Every element that passes, in order.
template <Sequence L, typename P>
requires std::predicate<P&, RefOf<L>>
[[nodiscard]] std::vector<ElementOf<L>> FindAll(L&& list, P predicate) {
    std::vector<ElementOf<L>> out;
    for (auto&& e : list)
        if (std::invoke(predicate, e)) out.push_back(e);
    return out;
}

/// The indices of every element that passes, ascending.
template <IndexedList L, typename P>
requires std::predicate<P&, RefOf<L>>
[[nodiscard]] std::vector<int> FindAllIndex(L&& list, P predicate) {
    std::vector<int> out;
    for (int i = 0; i < detail::CountOf(list); ++i)
        if (std::invoke(predicate, std::ranges::begin(list)[i])) out.push_back(i);
    return out;
}

/// The element at the first position that passes indexPredicate, or the default.
template <IndexedList L, typename P>
requires std::predicate<P&, int>
[[nodiscard]] ElementOf<L> FindThruIndex(L&& list, P indexPredicate) {
    for (int i = 0; i < detail::CountOf(list); ++i)
        if (std::invoke(indexPredicate, i)) return std::ranges::begin(list)[i];
    return ElementOf<L>{};
}

/// The first position that passes indexPredicate, or -1.
template <Collection L, typename P>
requires std::predicate<P&, int>
[[nodiscard]] int FindIndexThruIndex(const L& list, P indexPredicate) {
    for (int i = 0; i < detail::CountOf(list); ++i)
        if (std::invoke(indexPredicate, i)) return i;
    return -1;
}

/// The elements at every position that passes indexPredicate.
template <IndexedList L, typename P>
requires std::predicate<P&, int>
[[nodiscard]] std::vector<ElementOf<L>> FindAllThruIndex(L&& list, P indexPredicate) {
    std::vector<ElementOf<L>> out;
    for (int i = 0; i < detail::CountOf(list); ++i)
        if (std::invoke(indexPredicate, i)) out.push_back(std::ranges::begin(list)[i]);
    return out;
}

/// Every position that passes indexPredicate.
template <Collection L, typename P>
requires std::predicate<P&, int>
[[nodiscard]] std::vector<int> FindAllIndexThruIndex(const L& list, P indexPredicate) {
    std::vector<int> out;
    for (int i = 0; i < detail::CountOf(list); ++i)
        if (std::invoke(indexPredicate, i)) out.push_back(i);
    return out;
}

/// False at the first element that fails; true for an empty list.
template <Sequence L, typename P>
requires std::predicate<P&, RefOf<L>>
[[nodiscard]] bool TrueForAll(L&& list, P match) {
    for (auto&& e : list)
        if (!std::invoke(match, e)) return false;
    return true;
}

/// True at the first element that passes; false for an empty list.
template <Sequence L, typename P>
requires std::predicate<P&, RefOf<L>>
[[nodiscard]] bool Exists(L&& list, P match) {
    for (auto&& e : list)
        if (std::invoke(match, e)) return true;
    return false;
}

/// Whether any element of the list is among the possibilities.
template <Sequence L, Collection C>
[[nodiscard]] bool ContainsAny(L&& list, const C& possibilities) {
    for (auto&& e : list)
        if (detail::Contains(possibilities, e)) return true;
    return false;
}

/// Whether every element of `other` occurs in the list (repeats in `other` need no repeats here).
template <Sequence L, Collection C>
requires std::ranges::forward_range<L>
[[nodiscard]] bool ContainsAll(L&& list, const C& other) {
    for (const auto& e : other)
        if (!detail::Contains(list, e)) return false;
    return true;
}

}  // namespace KorvelUtils::CollectionExtension
