#pragma once
// Walks over a list: plain, with an early stop, with a filter; and in-place rewriting of every
// element. The indexed forms read the count again before each step.
#include <concepts>
#include <functional>

#include "korvelutils/collections/collection_core.hpp"

namespace KorvelUtils {

/// An action the walks can call: with (element, index), with the element, or with nothing.
template <typename F, typename T>
concept IndexedAction = std::invocable<F&, T&, int>;
template <typename F, typename T>
concept ElementAction = !IndexedAction<F, T> && std::invocable<F&, T&>;
template <typename F, typename T>
concept PlainAction = !IndexedAction<F, T> && !ElementAction<F, T> && std::invocable<F&>;

namespace detail {

/// Calls `action` with what it takes out of (element, index).
template <typename F, typename T>
void CallAction(F& action, T& e, int i) {
    if constexpr (IndexedAction<F, T>)
        std::invoke(action, e, i);
    else if constexpr (ElementAction<F, T>)
        std::invoke(action, e);
    else
        std::invoke(action);
}

/// Walks a sequence with an index; indexed actions need a list read by index, counted anew each
/// step. There the element is passed as a copy: a reference would dangle once the action makes the
/// list grow.
template <typename L, typename F, typename Step>
void Walk(L& list, F& action, Step&& step) {
    if constexpr (IndexedAction<F, std::ranges::range_reference_t<L>>) {
        static_assert(IndexedList<L>, "an action that takes an index needs a list read by index");
        for (int i = 0; i < CountOf(list); ++i) {
            ElementOf<L> e = std::ranges::begin(list)[i];
            if (!step(e, i)) return;
        }
    } else {
        int i = 0;
        for (auto&& e : list)
            if (!step(e, i++)) return;
    }
}

}  // namespace detail

namespace CollectionExtension {

/// Calls the action once per element, in order, with the element or with nothing.
template <Sequence L, typename F>
requires ElementAction<F, std::ranges::range_reference_t<L>> ||
    PlainAction<F, std::ranges::range_reference_t<L>>
void ForEach(L&& list, F action) {
    for (auto&& e : list) detail::CallAction(action, e, 0);
}

/// Acts on each element until breakCondition holds for one. With breakBeforeAction the condition
/// is tested before the action and that element is not acted on; otherwise it is tested after the
/// action, so it sees what the action did. The condition is tested once per element.
template <Sequence L, typename F, typename P>
requires std::predicate<P&, std::ranges::range_reference_t<L>>
void ForEachBreak(L&& list, F action, P breakCondition, bool breakBeforeAction = false) {
    detail::Walk(list, action, [&](auto&& e, int i) {
        if (breakBeforeAction && std::invoke(breakCondition, e)) return false;
        detail::CallAction(action, e, i);
        return breakBeforeAction || !std::invoke(breakCondition, e);
    });
}

/// Acts only on the elements that pass applyCondition, tested before the action.
template <Sequence L, typename F, typename P>
requires std::predicate<P&, std::ranges::range_reference_t<L>>
void ForEachConditional(L&& list, F action, P applyCondition) {
    detail::Walk(list, action, [&](auto&& e, int i) {
        if (std::invoke(applyCondition, e)) detail::CallAction(action, e, i);
        return true;
    });
}

/// list[i] = func() for every position.
template <IndexedList L, typename F>
requires std::invocable<F&>
void SetEach(L& list, F func) {
    for (int i = 0; i < detail::CountOf(list); ++i) std::ranges::begin(list)[i] = std::invoke(func);
}

/// list[i] = func(list[i]) for every position. func gets a copy and the list is indexed again for
/// the write, so a func that makes the list grow never touches freed memory.
template <IndexedList L, typename F>
requires std::invocable < F&, ElementOf<L>
& > void SetEachElement(L& list, F func) {
    for (int i = 0; i < detail::CountOf(list); ++i) {
        ElementOf<L> e = std::ranges::begin(list)[i];
        auto v = std::invoke(func, e);
        std::ranges::begin(list)[i] = std::move(v);
    }
}

/// list[i] = func(i) for every position.
template <IndexedList L, typename F>
requires std::invocable<F&, int>
void SetEachIndex(L& list, F func) {
    for (int i = 0; i < detail::CountOf(list); ++i) std::ranges::begin(list)[i] = std::invoke(func, i);
}

/// list[i] = func(list[i], i) for every position, as safe as SetEachElement when func appends.
template <IndexedList L, typename F>
requires std::invocable < F&, ElementOf<L>
&, int > void SetEachElementIndex(L& list, F func) {
    for (int i = 0; i < detail::CountOf(list); ++i) {
        ElementOf<L> e = std::ranges::begin(list)[i];
        auto v = std::invoke(func, e, i);
        std::ranges::begin(list)[i] = std::move(v);
    }
}

/// SetEach and its kin, each returning the very list it rewrote so that calls chain.
template <IndexedList L, typename F>
L& ThruFunc(L& list, F func) {
    return SetEach(list, func), list;
}
template <IndexedList L, typename F>
L& ThruFuncE(L& list, F eFunc) {
    return SetEachElement(list, eFunc), list;
}
template <IndexedList L, typename F>
L& ThruFuncI(L& list, F iFunc) {
    return SetEachIndex(list, iFunc), list;
}
template <IndexedList L, typename F>
L& ThruFuncEI(L& list, F eiFunc) {
    return SetEachElementIndex(list, eiFunc), list;
}

}  // namespace CollectionExtension
}  // namespace KorvelUtils
