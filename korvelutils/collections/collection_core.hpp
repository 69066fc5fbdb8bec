#pragma once
// The core list operations that the mini-games call: membership, counting, ordered equality, the
// indexed walk, folds and means, the smallest element by key, uniform random picks and a copy
// without one element. The rest of CollectionExtension lives beside this file, one family per
// header; collection_extension.hpp brings them all in.
#include <concepts>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/vector.hpp"
#include "korvelutils/collections/collection_detail.hpp"
#include "korvelutils/collections/list_concepts.hpp"

namespace KorvelUtils::detail {

template <typename F, typename T>
using KeyOf = std::decay_t<std::invoke_result_t<F&, T>>;

/// Which way an extreme goes: the key that wins, and the bound the search starts from.
template <bool largest>
struct Extreme {
    template <typename K>
    static constexpr K Bound() {
        return largest ? std::numeric_limits<K>::lowest() : std::numeric_limits<K>::max();
    }
    template <typename K>
    static constexpr bool Beats(K key, K best) {
        return largest ? key > best : key < best;
    }
};
using Smallest = Extreme<false>;
using Largest = Extreme<true>;

/// The earliest element whose key (computed once) beats the best so far, starting from the bound;
/// the element type's default when none does.
template <typename Dir, typename L, typename F>
ElementOf<L> ExtremeElement(L& list, F& func) {
    using K = KeyOf<F, RefOf<L>>;
    ElementOf<L> best{};
    K bestKey = Dir::template Bound<K>();
    for (auto&& e : list) {
        K k = std::invoke(func, e);
        if (Dir::Beats(k, bestKey)) {
            best = e;
            bestKey = k;
        }
    }
    return best;
}

}  // namespace KorvelUtils::detail

namespace KorvelUtils::CollectionExtension {

/// Appends `element` unless the list already holds an equal one.
template <GrowableCollection L, typename T>
void AddIfDoesntContain(L& list, const T& element) {
    if (!detail::Contains(list, element)) list.push_back(element);
}

/// How many elements pass `predicate`, called once per element in order.
template <Sequence L, typename P>
requires std::predicate<P&, std::ranges::range_reference_t<L>>
[[nodiscard]] int Count(L&& list, P predicate) {
    int n = 0;
    for (auto&& e : list)
        if (std::invoke(predicate, e)) ++n;
    return n;
}

/// Same count and pairwise equal elements by position; two empty lists are equal.
template <IndexedList A, IndexedList B>
[[nodiscard]] bool EqualsAllOrdered(const A& list, const B& other) {
    if (std::ranges::size(list) != std::ranges::size(other)) return false;
    auto b = std::ranges::begin(other);
    for (auto a = std::ranges::begin(list); a != std::ranges::end(list); ++a, ++b)
        if (!(*a == *b)) return false;
    return true;
}

/// Either list may be absent (nullptr): two absent lists are equal, one absent list equals nothing.
template <IndexedList A, IndexedList B>
[[nodiscard]] bool EqualsAllOrdered(const A* list, const B* other) {
    if (!list || !other) return !list && !other;
    return EqualsAllOrdered(*list, *other);
}

/// Reduces from `initial`: accumulator = func(element, accumulator), first to last.
template <Sequence L, typename R, typename F>
requires std::invocable<F&, std::ranges::range_reference_t<L>, R>
[[nodiscard]] R Reduce(L&& list, F func, R initial) {
    for (auto&& e : list) initial = std::invoke(func, e, std::move(initial));
    return initial;
}

/// divFunc(the sum by addFunc from R's default, count). R is what addFunc returns, unless named.
template <typename R = detail::Deduce, Collection L, typename Add, typename Div>
[[nodiscard]] auto Mean(L&& list, Add addFunc, Div divFunc) {
    using Acc = detail::ResultOr<R, Add>;
    Acc total = Reduce(list, addFunc, Acc{});
    return static_cast<Acc>(std::invoke(divFunc, std::move(total), detail::CountOf(list)));
}

/// Component-wise mean; an empty list gives three NaN components (zero over zero), not an error.
template <Collection L>
requires std::same_as<ElementOf<L>, Vector3>
[[nodiscard]] Vector3 Mean(L&& list) {
    return Mean<Vector3>(
        list, [](const Vector3& e, const Vector3& acc) { return e + acc; },
        [](const Vector3& v, int c) { return v / static_cast<float>(c); });
}

/// The earliest element with the smallest key (float or int). Keys of NaN or at the type's largest
/// value never win; no winner (or an empty list) gives the element type's default.
template <Sequence L, typename F>
requires std::invocable<F&, RefOf<L>> && std::is_arithmetic_v<detail::KeyOf<F, RefOf<L>>>
[[nodiscard]] ElementOf<L> MinElement(L&& list, F func) {
    return detail::ExtremeElement<detail::Smallest>(list, func);
}

/// A uniform index in [0, count) from the shared generator.
template <Collection L>
[[nodiscard]] int RandomIndex(const L& list) {
    return Random::Range(0, detail::CountOf(list));
}

/// A uniformly chosen element; an empty list is an out-of-range error.
template <IndexedList L>
[[nodiscard]] ElementOf<L> RandomElement(const L& list) {
    return detail::At(list, RandomIndex(list), "RandomElement");
}

/// A copy of the list without its first element equal to `elementToRemove`.
template <Collection L, typename T>
[[nodiscard]] std::vector<ElementOf<L>> Without(const L& list, const T& elementToRemove) {
    std::vector<ElementOf<L>> out;
    out.reserve(std::ranges::size(list));
    bool removed = false;
    for (const auto& e : list) {
        if (!removed && e == elementToRemove) {
            removed = true;
            continue;
        }
        out.push_back(e);
    }
    return out;
}

/// Calls action(element, index) for i from 0 while i is below the count, read again before each
/// step, so elements the action appends are visited too. The element is passed as a copy: a
/// reference could dangle once the action makes the list grow.
template <IndexedList L, typename F>
requires std::invocable < F&, ElementOf<L>
&, int > void ForEach(L& list, F action) {
    for (int i = 0; i < detail::CountOf(list); ++i) {
        ElementOf<L> e = std::ranges::begin(list)[i];
        std::invoke(action, e, i);
    }
}

}  // namespace KorvelUtils::CollectionExtension
