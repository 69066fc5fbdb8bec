#pragma once
// Folds beyond the plain Reduce: a default start, the caller's own variable as accumulator, an early
// stop on the accumulator, every intermediate accumulator, and the block a running total reaches.
#include <concepts>
#include <functional>
#include <vector>

#include "korvelutils/collections/collection_core.hpp"
#include "korvelutils/collections/collection_utils.hpp"

namespace KorvelUtils::CollectionExtension {

/// Reduce from the element type's default: accumulator = func(element, accumulator).
template <Sequence L, typename F>
requires std::invocable<F&, RefOf<L>, ElementOf<L>>
[[nodiscard]] ElementOf<L> Reduce(L&& list, F func) { return Reduce(list, func, ElementOf<L>{}); }

/// Reduce that reads and writes the caller's variable *var as the accumulator.
template <Sequence L, typename F>
requires std::invocable<F&, RefOf<L>, ElementOf<L>>
void Reduce(L&& list, F func, ElementOf<L>* var) { *var = Reduce(list, func, std::move(*var)); }

/// Reduce with an early stop: with stopBeforeAction the condition is tested on the accumulator
/// before each element (so a start that meets it is returned at once), otherwise after each step.
template <Sequence L, typename F, typename S, typename V>
requires std::invocable<F&, RefOf<L>, V> && std::predicate<S&, const V&>
[[nodiscard]] V Reduce(L&& list, F func, S stopConditionBasedOnAccumulator, V initial,
                       bool stopBeforeAction = false) {
    for (auto&& e : list) {
        if (stopBeforeAction && std::invoke(stopConditionBasedOnAccumulator, std::as_const(initial))) break;
        initial = std::invoke(func, e, std::move(initial));
        if (!stopBeforeAction && std::invoke(stopConditionBasedOnAccumulator, std::as_const(initial))) break;
    }
    return initial;
}

/// The early-stop Reduce from the accumulator type's default; V is what func returns, unless named.
template <typename V = detail::Deduce, Sequence L, typename F, typename S>
requires std::invocable<F&, RefOf<L>, detail::ResultOr<V, F>> && std::predicate < S&,
    const detail::ResultOr<V, F>
& > [[nodiscard]] auto Reduce(L&& list, F func, S stopConditionBasedOnAccumulator) {
    return Reduce(list, func, stopConditionBasedOnAccumulator, detail::ResultOr<V, F>{}, false);
}

/// Every intermediate accumulator of Reduce, one per element (the start itself is not included).
template <Sequence L, typename F, typename R = ElementOf<L>>
requires std::invocable<F&, RefOf<L>, R>
[[nodiscard]] std::vector<R> Accumulated(L&& list, F func, R initial = R{}) {
    std::vector<R> out;
    if constexpr (std::ranges::sized_range<L>) out.reserve(std::ranges::size(list));
    for (auto&& e : list) {
        initial = std::invoke(func, e, std::move(initial));
        out.push_back(initial);
    }
    return out;
}

/// The index of the element whose block holds flat position targetIndex, when element i spans
/// elementToSize(list[i]) positions; -1 past the last block.
template <IndexedList L, typename F>
requires std::invocable<F&, RefOf<L>>
[[nodiscard]] int FindAccumulatedIndex(L&& list, int targetIndex, F elementToSize) {
    auto p = std::ranges::begin(list);
    return CollectionUtils::FindAccumulatedIndex(targetIndex, detail::CountOf(list),
                                                 [&](int i) { return std::invoke(elementToSize, p[i]); });
}

}  // namespace KorvelUtils::CollectionExtension
