#pragma once
// Walks over windows of consecutive elements: pairs, trios or N elements, overlapping or not
// (jumpUsedElement), optionally wrapping from the end to the start (ciclic).
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "korvelutils/collections/collection_core.hpp"

namespace KorvelUtils {
namespace detail {

/// Calls atStart(s) for every window start, in increasing order. A list shorter than n has no
/// window; n of 0 or less is refused, since its windows would never advance.
template <typename F>
void ForEachWindowStart(int count, int n, bool ciclic, bool jump, F&& atStart) {
    if (n <= 0)
        throw std::invalid_argument("window operations need N of at least 1, not " + std::to_string(n));
    if (count < n) return;
    const int step = jump ? n : 1;
    const int last = ciclic ? count - 1 : count - n;
    for (int s = 0; s <= last; s += step) atStart(s);
}

/// Element k of the window that starts at s. Starts lie below the count and k below N <= count,
/// so one subtraction wraps any position.
template <typename L>
decltype(auto) WindowAt(L& list, int count, int s, int k) {
    int i = s + k;
    return std::ranges::begin(list)[i < count ? i : i - count];
}

template <typename L>
std::vector<ElementOf<L>> Window(L& list, int count, int s, int n) {
    std::vector<ElementOf<L>> w;
    w.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) w.push_back(WindowAt(list, count, s, k));
    return w;
}

template <typename L, typename F>
void ForEachPairWindow(L& list, bool ciclic, bool jump, F&& f) {
    const int count = CountOf(list);
    ForEachWindowStart(count, 2, ciclic, jump,
                       [&](int s) { f(WindowAt(list, count, s, 0), WindowAt(list, count, s, 1)); });
}

template <typename L, typename F>
void ForEachTrioWindow(L& list, bool ciclic, bool jump, F&& f) {
    const int count = CountOf(list);
    ForEachWindowStart(count, 3, ciclic, jump, [&](int s) {
        f(WindowAt(list, count, s, 0), WindowAt(list, count, s, 1), WindowAt(list, count, s, 2));
    });
}

template <typename L, typename F>
void ForEachNWindow(L& list, int n, bool ciclic, bool jump, F&& f) {
    const int count = CountOf(list);
    ForEachWindowStart(count, n, ciclic, jump, [&](int s) { f(Window(list, count, s, n)); });
}

}  // namespace detail

namespace CollectionExtension {

/// action(first, second) for every pair window.
template <IndexedList L, typename F>
requires std::invocable<F&, RefOf<L>, RefOf<L>>
void ForEachConsecutivePair(L&& list, F action, bool ciclic = false, bool jumpUsedElement = false) {
    detail::ForEachPairWindow(list, ciclic, jumpUsedElement,
                              [&](auto& a, auto& b) { std::invoke(action, a, b); });
}

/// action(first, second, third) for every trio window.
template <IndexedList L, typename F>
requires std::invocable<F&, RefOf<L>, RefOf<L>, RefOf<L>>
void ForEachConsecutiveTrio(L&& list, F action, bool ciclic = false, bool jumpUsedElements = false) {
    detail::ForEachTrioWindow(list, ciclic, jumpUsedElements,
                              [&](auto& a, auto& b, auto& c) { std::invoke(action, a, b, c); });
}

/// action(window) for every window of N elements, each a new list.
template <IndexedList L, typename F>
requires std::invocable < F&, std::vector<ElementOf<L>>
& > void ForEachConsecutiveN(L&& list, int N, F action, bool ciclic = false, bool jumpUsedElements = false) {
    detail::ForEachNWindow(list, N, ciclic, jumpUsedElements, [&](auto&& w) { std::invoke(action, w); });
}

/// The merger's result for every pair window, in order.
template <IndexedList L, typename F>
requires std::invocable<F&, RefOf<L>, RefOf<L>>
[[nodiscard]] auto MergedInPairs(L&& list, F merger, bool ciclic = false, bool jumpUsedElement = false) {
    std::vector<std::decay_t<std::invoke_result_t<F&, RefOf<L>, RefOf<L>>>> out;
    detail::ForEachPairWindow(list, ciclic, jumpUsedElement,
                              [&](auto& a, auto& b) { out.push_back(std::invoke(merger, a, b)); });
    return out;
}

/// The merger's result for every trio window, in order.
template <IndexedList L, typename F>
requires std::invocable<F&, RefOf<L>, RefOf<L>, RefOf<L>>
[[nodiscard]] auto MergedInsTrios(L&& list, F merger, bool ciclic = false, bool jumpUsedElement = false) {
    std::vector<std::decay_t<std::invoke_result_t<F&, RefOf<L>, RefOf<L>, RefOf<L>>>> out;
    detail::ForEachTrioWindow(list, ciclic, jumpUsedElement, [&](auto& a, auto& b, auto& c) {
        out.push_back(std::invoke(merger, a, b, c));
    });
    return out;
}

/// The merger's result for every window of N elements, in order.
template <IndexedList L, typename F>
requires std::invocable < F&, std::vector<ElementOf<L>>
& > [[nodiscard]] auto MergedInN(L&& list, int N, F merger, bool ciclic = false,
                                 bool jumpUsedElement = false) {
    std::vector<std::decay_t<std::invoke_result_t<F&, std::vector<ElementOf<L>>&>>> out;
    detail::ForEachNWindow(list, N, ciclic, jumpUsedElement,
                           [&](auto&& w) { out.push_back(std::invoke(merger, w)); });
    return out;
}

/// Whether match holds for any pair window. Every window is tested; there is no early stop.
template <IndexedList L, typename F>
requires std::predicate<F&, RefOf<L>, RefOf<L>>
[[nodiscard]] bool ExistsConsecutivePair(L&& list, F match, bool ciclic = false,
                                         bool jumpUsedElement = false) {
    bool any = false;
    detail::ForEachPairWindow(list, ciclic, jumpUsedElement, [&](auto& a, auto& b) {
        if (std::invoke(match, a, b)) any = true;
    });
    return any;
}

/// Whether match holds for any window of N elements; every window is tested.
template <IndexedList L, typename F>
requires std::predicate < F&, std::vector<ElementOf<L>>
& > [[nodiscard]] bool ExistsConsecutiveN(L&& list, int N, F match, bool ciclic = false,
                                          bool jumpUsedElement = false) {
    bool any = false;
    detail::ForEachNWindow(list, N, ciclic, jumpUsedElement, [&](auto&& w) {
        if (std::invoke(match, w)) any = true;
    });
    return any;
}

}  // namespace CollectionExtension
}  // namespace KorvelUtils
