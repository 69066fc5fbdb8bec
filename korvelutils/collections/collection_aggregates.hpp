#pragma once
// Extremes, sums over elements and over pair and trio windows, and means.
#include <concepts>
#include <functional>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/vector.hpp"
#include "korvelutils/collections/collection_core.hpp"
#include "korvelutils/collections/collection_windows.hpp"

namespace KorvelUtils {

/// A key type of the extreme and sum operations: an int or a float.
template <typename K>
concept NumericKey = std::is_arithmetic_v<K> && !std::same_as<K, bool>;

/// A function from an element to an int or float key.
template <typename F, typename T>
concept KeyFunc = std::invocable<F&, T> && NumericKey<std::decay_t<std::invoke_result_t<F&, T>>>;

namespace detail {

/// Adds numbers: floats in single precision, integers with an overflow check (a silent wrap would
/// turn a large total into a wrong one).
template <typename K>
struct Summer {
    K total{};
    void Add(K v) {
        if constexpr (std::integral<K>) {
            if (__builtin_add_overflow(total, v, &total))
                throw std::overflow_error("sum: the total does not fit its integer type");
        } else {
            total += v;
        }
    }
};

}  // namespace detail

namespace CollectionExtension {

/// The result of a located extreme or a counted group: the element, its position (-1 when none)
/// and its key or count.
template <typename E, typename V>
struct ListElement {
    E element{};
    int index = -1;
    V value{};
    bool operator==(const ListElement&) const = default;
};

}  // namespace CollectionExtension

namespace detail {

/// Min or Max of numbers: floats start from the first value, integers from the bound.
template <typename Dir, typename L>
ElementOf<L> NumberExtreme(L& list) {
    using K = ElementOf<L>;
    bool first = std::floating_point<K>;
    K best = std::floating_point<K> ? K{} : Dir::template Bound<K>();
    for (K v : list) {
        if (first || Dir::Beats(v, best)) best = v;
        first = false;
    }
    return best;
}

/// The extreme key, folding from the bound; a key that does not beat it (NaN) is passed over.
template <typename Dir, typename L, typename F>
auto KeyExtreme(L& list, F& func) {
    using K = KeyOf<F, RefOf<L>>;
    K best = Dir::template Bound<K>();
    for (auto&& e : list) {
        K k = std::invoke(func, e);
        if (Dir::Beats(k, best)) best = k;
    }
    return best;
}

/// The extreme element with its index and key, walking by index with the count read each step.
template <typename Dir, typename L, typename F>
auto FindExtreme(L& list, F& func) {
    using K = KeyOf<F, RefOf<L>>;
    CollectionExtension::ListElement<ElementOf<L>, K> found{ElementOf<L>{}, -1, Dir::template Bound<K>()};
    for (int i = 0; i < CountOf(list); ++i) {
        auto&& e = std::ranges::begin(list)[i];
        K k = std::invoke(func, e);
        if (Dir::Beats(k, found.value)) found = {e, i, k};
    }
    return found;
}

}  // namespace detail

namespace CollectionExtension {

/// The smallest float: the first value, replaced by each strictly smaller one; empty gives 0.
/// Integers fold from the int bound instead, so no integers give 2147483647.
template <Sequence L>
requires NumericKey<ElementOf<L>>
[[nodiscard]] ElementOf<L> Min(L&& list) { return detail::NumberExtreme<detail::Smallest>(list); }

/// The largest float (empty gives 0), or the largest integer folding from -2147483648.
template <Sequence L>
requires NumericKey<ElementOf<L>>
[[nodiscard]] ElementOf<L> Max(L&& list) { return detail::NumberExtreme<detail::Largest>(list); }

/// The smallest key, folding from the key type's largest value (3.4028235e38 or 2147483647).
template <Sequence L, typename F>
requires KeyFunc<F, RefOf<L>>
[[nodiscard]] auto Min(L&& list, F func) { return detail::KeyExtreme<detail::Smallest>(list, func); }

/// The largest key, folding from the key type's lowest value (-3.4028235e38 or -2147483648).
template <Sequence L, typename F>
requires KeyFunc<F, RefOf<L>>
[[nodiscard]] auto Max(L&& list, F func) { return detail::KeyExtreme<detail::Largest>(list, func); }

/// The earliest element with the largest key; keys of NaN or at the lowest bound never win, and
/// no winner gives the default.
template <Sequence L, typename F>
requires KeyFunc<F, RefOf<L>>
[[nodiscard]] ElementOf<L> MaxElement(L&& list, F func) {
    return detail::ExtremeElement<detail::Largest>(list, func);
}

/// The element with the smallest key, its index and the key; index -1 and the bound when none.
template <IndexedList L, typename F>
requires KeyFunc<F, RefOf<L>>
[[nodiscard]] auto FindMinimum(L&& list, F func) { return detail::FindExtreme<detail::Smallest>(list, func); }

/// The element with the largest key, its index and the key; index -1 and the bound when none.
template <IndexedList L, typename F>
requires KeyFunc<F, RefOf<L>>
[[nodiscard]] auto FindMaximum(L&& list, F func) { return detail::FindExtreme<detail::Largest>(list, func); }

/// The sum of converter(element) over the list; an integer total that overflows is an error.
template <Sequence L, typename F>
requires KeyFunc<F, RefOf<L>>
[[nodiscard]] auto Sum(L&& list, F converter) {
    detail::Summer<detail::KeyOf<F, RefOf<L>>> sum;
    for (auto&& e : list) sum.Add(std::invoke(converter, e));
    return sum.total;
}

/// The sum of converter(first, second) over every pair window.
template <IndexedList L, typename F>
requires std::invocable<F&, RefOf<L>, RefOf<L>> &&
    NumericKey<std::decay_t<std::invoke_result_t<F&, RefOf<L>, RefOf<L>>>>
[[nodiscard]] auto SumPairs(L&& list, F converter, bool ciclic = false, bool jumpUsedElement = false) {
    detail::Summer<std::decay_t<std::invoke_result_t<F&, RefOf<L>, RefOf<L>>>> sum;
    detail::ForEachPairWindow(list, ciclic, jumpUsedElement,
                              [&](auto& a, auto& b) { sum.Add(std::invoke(converter, a, b)); });
    return sum.total;
}

/// Folds every pair window from V's default: accumulator = addFunc(accumulator, first, second).
/// V is what addFunc returns, unless named.
template <typename V = detail::Deduce, IndexedList L, typename F>
requires std::invocable<F&, detail::ResultOr<V, F>, RefOf<L>, RefOf<L>>
[[nodiscard]] auto SumPairs(L&& list, F addFunc, bool ciclic = false, bool jumpUsedElement = false) {
    detail::ResultOr<V, F> acc{};
    detail::ForEachPairWindow(list, ciclic, jumpUsedElement,
                              [&](auto& a, auto& b) { acc = std::invoke(addFunc, std::move(acc), a, b); });
    return acc;
}

/// The sum of converter(first, second, third) over every trio window.
template <IndexedList L, typename F>
requires std::invocable<F&, RefOf<L>, RefOf<L>, RefOf<L>> &&
    NumericKey<std::decay_t<std::invoke_result_t<F&, RefOf<L>, RefOf<L>, RefOf<L>>>>
[[nodiscard]] auto SumTrios(L&& list, F converter, bool ciclic = false, bool jumpUsedElement = false) {
    detail::Summer<std::decay_t<std::invoke_result_t<F&, RefOf<L>, RefOf<L>, RefOf<L>>>> sum;
    detail::ForEachTrioWindow(list, ciclic, jumpUsedElement,
                              [&](auto& a, auto& b, auto& c) { sum.Add(std::invoke(converter, a, b, c)); });
    return sum.total;
}

/// The float mean of numbers; an empty list gives NaN (zero over zero).
template <Collection L>
requires NumericKey<ElementOf<L>>
[[nodiscard]] float Mean(L&& list) {
    float total = 0;
    for (auto v : list) total += static_cast<float>(v);
    return total / static_cast<float>(std::ranges::size(list));
}

/// The float mean of converter(element); an empty list gives NaN.
template <Collection L, typename F>
requires KeyFunc<F, RefOf<L>>
[[nodiscard]] float Mean(L&& list, F converter) {
    float total = 0;
    for (auto&& e : list) total += static_cast<float>(std::invoke(converter, e));
    return total / static_cast<float>(std::ranges::size(list));
}

/// Component-wise mean of 2D vectors; an empty list gives NaN components.
template <Collection L>
requires std::same_as<ElementOf<L>, Vector2> || std::same_as<ElementOf<L>, Vector2Int>
[[nodiscard]] Vector2 Mean(L&& list) {
    Vector2 total{};
    for (Vector2 v : list) total = v + total;
    return total / static_cast<float>(std::ranges::size(list));
}

/// Mean of 3D integer vectors, as a float vector.
template <Collection L>
requires std::same_as<ElementOf<L>, Vector3Int>
[[nodiscard]] Vector3 Mean(L&& list) {
    Vector3 total{};
    for (Vector3 v : list) total = v + total;
    return total / static_cast<float>(std::ranges::size(list));
}

}  // namespace CollectionExtension
}  // namespace KorvelUtils
