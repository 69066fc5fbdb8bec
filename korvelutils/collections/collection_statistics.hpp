#pragma once
// Median and mode, occurrence counts, duplicate tests and multiset equality.
#include <algorithm>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <vector>

#include "korvelutils/collections/collection_aggregates.hpp"
#include "korvelutils/collections/ordered_map.hpp"

namespace KorvelUtils {
namespace detail {

/// Map-based operations cannot key on an absent element.
template <typename T>
void CheckKey(const T& e, const char* operation) {
    if (IsAbsent(e))
        throw std::invalid_argument(std::string(operation) + ": an absent element cannot be counted");
}

/// A strict "less" from an int-valued comparison (negative means less) or a bool-valued ordering.
template <typename C>
auto LessFrom(C& compare) {
    return [&compare](const auto& a, const auto& b) -> bool {
        if constexpr (std::same_as<std::decay_t<decltype(std::invoke(compare, a, b))>, bool>)
            return std::invoke(compare, a, b);
        else
            return std::invoke(compare, a, b) < 0;
    };
}

}  // namespace detail

namespace CollectionExtension {

/// meanFunc(lower, upper) of the ordered elements: for an odd count both are the middle element,
/// for an even count the two around the middle. `comparison` returns an int (negative: less) or a
/// bool (the first orders before the second). An empty list is an out-of-range error.
template <Sequence L, typename C, typename M>
requires std::invocable < M&, const ElementOf<L>
&, const ElementOf<L>& > [[nodiscard]] auto Median(L&& list, C comparison, M meanFunc) {
    std::vector<ElementOf<L>> v(std::ranges::begin(list), std::ranges::end(list));
    if (v.empty()) throw std::out_of_range("Median: the list is empty");
    auto less = detail::LessFrom(comparison);
    // Only the one or two middle elements are needed, so a selection does the work of a sort.
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end(), less);
    const auto& upper = *mid;
    const auto& lower = v.size() % 2 == 0 ? *std::max_element(v.begin(), mid, less) : upper;
    return std::invoke(meanFunc, lower, upper);
}

/// Each distinct element with the number of its occurrences, in order of first occurrence.
template <Sequence L>
[[nodiscard]] OrderedMap<ElementOf<L>, int> CountOccurrences(L&& list) {
    OrderedMap<ElementOf<L>, int> counts;
    for (auto&& e : list) {
        detail::CheckKey(e, "CountOccurrences");
        ++counts[e];
    }
    return counts;
}

/// One record per group of elements that equalsFunc(first member, element) joins; each record
/// holds the group's latest element, its index and the group's size, in order of first occurrence.
template <IndexedList L, typename Eq>
requires std::predicate < Eq&, const ElementOf<L>
&, const ElementOf<L>& >
       [[nodiscard]] std::vector<ListElement<ElementOf<L>, int>> CountOccurrences(L&& list, Eq equalsFunc) {
    std::vector<ListElement<ElementOf<L>, int>> groups;
    for (int i = 0; i < detail::CountOf(list); ++i) {
        const ElementOf<L>& e = std::ranges::begin(list)[i];
        auto g = std::ranges::find_if(groups,
                                      [&](const auto& r) { return std::invoke(equalsFunc, r.element, e); });
        if (g == groups.end())
            groups.push_back({e, i, 1});
        else
            *g = {e, i, g->value + 1};
    }
    return groups;
}

/// The element of the largest group by equalsFunc; equal counts go to the group seen first. An
/// empty list gives the default.
template <Sequence L, typename Eq>
requires std::predicate < Eq&, const ElementOf<L>
&, const ElementOf<L>& > [[nodiscard]] ElementOf<L> Mode(L&& list, Eq equalsFunc) {
    std::vector<ElementOf<L>> v(std::ranges::begin(list), std::ranges::end(list));
    ListElement<ElementOf<L>, int> best{};
    for (const auto& g : CountOccurrences(v, equalsFunc))
        if (g.value > best.value) best = g;
    return best.element;
}

/// The most frequent element by the element type's own equality; ties go to the one seen first.
template <Sequence L>
[[nodiscard]] ElementOf<L> Mode(L&& list) {
    ElementOf<L> best{};
    int bestCount = 0;
    for (const auto& [e, n] : CountOccurrences(list))
        if (n > bestCount) best = e, bestCount = n;
    return best;
}

/// Whether some element occurs twice, by the element type's own equality.
template <Sequence L>
[[nodiscard]] bool HasDoubles(L&& list) {
    OrderedMap<ElementOf<L>, int> seen;
    for (auto&& e : list) {
        detail::CheckKey(e, "HasDoubles");
        if (seen[e]++ > 0) return true;
    }
    return false;
}

/// Whether equalsFunc holds for some two different positions (every ordered pair is tried).
template <IndexedList L, typename Eq>
requires std::predicate<Eq&, RefOf<L>, RefOf<L>>
[[nodiscard]] bool HasDoubles(L&& list, Eq equalsFunc) {
    const int n = detail::CountOf(list);
    auto p = std::ranges::begin(list);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && std::invoke(equalsFunc, p[i], p[j])) return true;
    return false;
}

/// Equal as multisets: the same elements with the same multiplicities, in any order.
template <IndexedList A, IndexedList B>
[[nodiscard]] bool EqualsAll(const A& aListA, const B& aListB) {
    if (std::ranges::size(aListA) != std::ranges::size(aListB)) return false;
    OrderedMap<ElementOf<A>, int> remaining = CountOccurrences(aListA);
    for (const auto& e : aListB) {
        detail::CheckKey(e, "EqualsAll");
        if (!remaining.contains(e)) return false;
        int& n = remaining[e];
        if (n == 0) return false;
        --n;
    }
    return true;
}

/// As above; an absent list (nullptr) equals nothing, not even another absent list.
template <IndexedList A, IndexedList B>
[[nodiscard]] bool EqualsAll(const A* aListA, const B* aListB) {
    return aListA && aListB && EqualsAll(*aListA, *aListB);
}

}  // namespace CollectionExtension
}  // namespace KorvelUtils
