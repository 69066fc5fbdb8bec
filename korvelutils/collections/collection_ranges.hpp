#pragma once
// Copies of parts of a list, reorderings, conversions and set-like combinations.
#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "korvelutils/collections/collection_core.hpp"

namespace KorvelUtils::CollectionExtension {

/// The elements from `start` to the end; empty when start is at or past the count. A negative
/// start is an out-of-range error.
template <IndexedList L>
[[nodiscard]] std::vector<ElementOf<L>> StartingAt(const L& list, int start) {
    if (start < 0) detail::CheckIndex(start, std::ranges::size(list), "StartingAt");
    const int count = detail::CountOf(list);
    auto p = std::ranges::begin(list);
    return start >= count ? std::vector<ElementOf<L>>{} : std::vector<ElementOf<L>>(p + start, p + count);
}

/// `size` elements from `start`. Cyclic: the k-th is list[(start + k) mod count], wrapping as often
/// as needed (an empty list is then an error). Otherwise absent when the range passes the end.
template <IndexedList L>
[[nodiscard]] std::optional<std::vector<ElementOf<L>>> GetRange(const L& list, int start, int size,
                                                                bool ciclic = false) {
    const int count = detail::CountOf(list);
    if (start < 0) detail::CheckIndex(start, static_cast<std::size_t>(count), "GetRange");
    auto p = std::ranges::begin(list);
    std::vector<ElementOf<L>> out;
    if (ciclic) {
        if (count == 0) detail::CheckIndex(0, 0, "GetRange");
        for (int k = 0; k < size; ++k) out.push_back(p[(static_cast<long long>(start) + k) % count]);
        return out;
    }
    if (static_cast<long long>(start) + size > count) return std::nullopt;
    if (size > 0) out.assign(p + start, p + start + size);
    return out;
}

/// `size` elements of a walk-only sequence from position `start`: shorter when the sequence ends
/// first, unless cyclic, when further passes from the first element fill it up. Never absent.
template <Sequence L>
requires(!IndexedList<L>) && std::ranges::forward_range<L> [[nodiscard]] std::vector<ElementOf<L>> GetRange(
                                 L&& list, int start, int size, bool ciclic = false) {
    std::vector<ElementOf<L>> out;
    if (size <= 0) return out;
    const auto wanted = static_cast<std::size_t>(size);
    int i = 0;
    for (auto&& e : list) {
        if (out.size() == wanted) break;
        if (i++ >= start) out.push_back(e);
    }
    while (ciclic && out.size() < wanted) {
        const std::size_t before = out.size();
        for (auto&& e : list) {
            if (out.size() == wanted) break;
            out.push_back(e);
        }
        if (out.size() == before) break;  // an empty sequence has nothing to wrap round
    }
    return out;
}

/// list[indices[0]], list[indices[1]], ... (repeats allowed).
template <IndexedList L, IndexedList I>
requires std::integral<ElementOf<I>>
[[nodiscard]] std::vector<ElementOf<L>> SortedBy(const L& list, const I& indices) {
    std::vector<ElementOf<L>> out;
    out.reserve(std::ranges::size(indices));
    for (auto i : indices) out.push_back(detail::At(list, i, "SortedBy"));
    return out;
}

/// A copy in reverse order.
template <Sequence L>
[[nodiscard]] std::vector<ElementOf<L>> InvertedList(L&& list) {
    std::vector<ElementOf<L>> out(std::ranges::begin(list), std::ranges::end(list));
    std::ranges::reverse(out);
    return out;
}

/// Reverses the list in place.
template <IndexedList L>
void Invert(L& list) {
    std::ranges::reverse(list);
}

/// converter(element) for each element, in order.
template <Sequence L, typename F>
requires std::invocable<F&, RefOf<L>>
[[nodiscard]] auto ConvertAll(L&& list, F converter) {
    std::vector<std::decay_t<std::invoke_result_t<F&, RefOf<L>>>> out;
    if constexpr (std::ranges::sized_range<L>) out.reserve(std::ranges::size(list));
    for (auto&& e : list) out.push_back(std::invoke(converter, e));
    return out;
}

/// converter(index, element) for each index, in order.
template <IndexedList L, typename F>
requires std::invocable<F&, int, RefOf<L>>
[[nodiscard]] auto ConvertAllThruIndex(L&& list, F converter) {
    std::vector<std::decay_t<std::invoke_result_t<F&, int, RefOf<L>>>> out;
    out.reserve(std::ranges::size(list));
    for (int i = 0; i < detail::CountOf(list); ++i)
        out.push_back(std::invoke(converter, i, std::ranges::begin(list)[i]));
    return out;
}

/// The elements of `list`, in order and with their repeats, that `other` contains.
template <Sequence L, Collection C>
[[nodiscard]] std::vector<ElementOf<L>> IntersectedWith(L&& list, const C& other) {
    std::vector<ElementOf<L>> out;
    for (auto&& e : list)
        if (detail::Contains(other, e)) out.push_back(e);
    return out;
}

/// All of `list` followed by all of `other`, repeats kept.
template <Sequence A, Sequence B>
[[nodiscard]] std::vector<ElementOf<A>> UnitedWith(A&& list, B&& other) {
    std::vector<ElementOf<A>> out(std::ranges::begin(list), std::ranges::end(list));
    for (auto&& e : other) out.push_back(e);
    return out;
}

/// As above, where either list may be absent (nullptr) and counts as empty; both absent is an error.
template <Sequence A, Sequence B>
[[nodiscard]] std::vector<ElementOf<A>> UnitedWith(const A* list, const B* other) {
    if (!list && !other) throw std::invalid_argument("UnitedWith: both lists are absent");
    if (!list) return std::vector<ElementOf<A>>(std::ranges::begin(*other), std::ranges::end(*other));
    if (!other) return std::vector<ElementOf<A>>(std::ranges::begin(*list), std::ranges::end(*list));
    return UnitedWith(*list, *other);
}

}  // namespace KorvelUtils::CollectionExtension
