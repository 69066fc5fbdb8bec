#pragma once
// Splitting at positions, grouping, flattening, interleaving and folding a flat array into a grid.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <vector>

#include "korvelutils/collections/collection_core.hpp"
#include "korvelutils/collections/multi_array.hpp"

namespace KorvelUtils::CollectionExtension {

/// What Split does with the element at a split point.
enum class SplitOptions { DiscardSplitPoint = 0, PutSplitPointLeft = 1, PutSplitPointRight = 2 };

/// Pieces of the list cut at the given positions; pieces may be empty, points outside the list do
/// nothing, and no points give one piece holding the whole list.
template <IndexedList L, Sequence P>
requires std::integral<ElementOf<P>>
[[nodiscard]] std::vector<std::vector<ElementOf<L>>> Split(const L& list, P&& splitPoints,
                                                           SplitOptions options) {
    std::vector<long long> points(std::ranges::begin(splitPoints), std::ranges::end(splitPoints));
    std::ranges::sort(points);
    std::vector<std::vector<ElementOf<L>>> result;
    std::vector<ElementOf<L>> piece;
    auto p = std::ranges::begin(list);
    for (int i = 0; i < detail::CountOf(list); ++i) {
        if (!std::ranges::binary_search(points, static_cast<long long>(i))) {
            piece.push_back(p[i]);
            continue;
        }
        if (options == SplitOptions::PutSplitPointLeft) piece.push_back(p[i]);
        result.push_back(std::move(piece));
        piece = {};
        if (options == SplitOptions::PutSplitPointRight) piece.push_back(p[i]);
    }
    result.push_back(std::move(piece));
    return result;
}

/// Each element joins the first group (in order of creation) whose first member and it pass
/// classifier(first member, element); otherwise it starts a new group.
template <Sequence L, typename F>
requires std::predicate < F&, const ElementOf<L>
&, const ElementOf<L>& > [[nodiscard]] std::vector<std::vector<ElementOf<L>>> Group(L&& list, F classifier) {
    std::vector<std::vector<ElementOf<L>>> groups;
    for (auto&& x : list) {
        auto g = std::ranges::find_if(
            groups, [&](const auto& grp) { return std::invoke(classifier, grp.front(), x); });
        if (g == groups.end())
            groups.push_back({x});
        else
            g->push_back(x);
    }
    return groups;
}

/// The lists that func gives for each element, concatenated; absent elements are skipped. func may
/// give a list or a pointer to one; an absent list is an error.
template <Sequence L, typename F>
requires std::invocable<F&, RefOf<L>>
[[nodiscard]] auto ToSingleList(L&& list, F func) {
    using Got = std::invoke_result_t<F&, RefOf<L>>;
    constexpr bool byPointer = std::is_pointer_v<std::remove_cvref_t<Got>>;
    using Inner = std::conditional_t<byPointer, std::remove_pointer_t<std::remove_cvref_t<Got>>, Got>;
    std::vector<ElementOf<Inner>> out;
    for (auto&& c : list) {
        if (detail::IsAbsent(c)) continue;
        decltype(auto) got = std::invoke(func, c);
        if constexpr (byPointer) {
            if (!got) throw std::invalid_argument("ToSingleList: the function gave no list");
            out.insert(out.end(), std::ranges::begin(*got), std::ranges::end(*got));
        } else {
            out.insert(out.end(), std::ranges::begin(got), std::ranges::end(got));
        }
    }
    return out;
}

/// The concatenation of a list of lists (or arrays), in order.
template <Sequence L>
requires Sequence<ElementOf<L>>
[[nodiscard]] std::vector<ElementOf<ElementOf<L>>> ToSingleList(L&& list) {
    std::vector<ElementOf<ElementOf<L>>> out;
    for (auto&& inner : list) out.insert(out.end(), std::ranges::begin(inner), std::ranges::end(inner));
    return out;
}

/// The cells of a grid row by row.
template <typename T>
[[nodiscard]] std::vector<T> ToSingleList(const Array2D<T>& matrix) {
    return matrix.Cells();
}

/// list[0], other[0], list[1], other[1], ... (other first with startWithOther), then the rest of the
/// longer list.
template <IndexedList A, IndexedList B>
[[nodiscard]] std::vector<ElementOf<A>> IntercalatedWith(const A& list, const B& other,
                                                         bool startWithOther = false) {
    std::vector<ElementOf<A>> out;
    out.reserve(std::ranges::size(list) + std::ranges::size(other));
    const int n = detail::CountOf(list), m = detail::CountOf(other);
    auto a = std::ranges::begin(list);
    auto b = std::ranges::begin(other);
    int i = 0;
    for (; i < n && i < m; ++i) {
        if (startWithOther) {
            out.push_back(b[i]);
            out.push_back(a[i]);
        } else {
            out.push_back(a[i]);
            out.push_back(b[i]);
        }
    }
    for (int k = i; k < n; ++k) out.push_back(a[k]);
    for (int k = i; k < m; ++k) out.push_back(b[k]);
    return out;
}

/// A grid of ceil(length / width) rows by `width`: element k lands at [k / width, k mod width]; the
/// cells after the last element keep the default. A width of 0 or less is an error.
template <IndexedList L>
[[nodiscard]] Array2D<ElementOf<L>> BreakIntoMatrix(const L& array, int width) {
    if (width <= 0) throw std::invalid_argument("BreakIntoMatrix: the width must be positive");
    const int count = detail::CountOf(array);
    Array2D<ElementOf<L>> grid((count + width - 1) / width, width);
    auto p = std::ranges::begin(array);
    for (int k = 0; k < count; ++k) grid(k / width, k % width) = p[k];
    return grid;
}

}  // namespace KorvelUtils::CollectionExtension
