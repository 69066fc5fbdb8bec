#pragma once
// The function values a graph search receives, as concepts, and the small helpers that call them:
// a search knows nothing about how a graph is stored.
#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace KorvelUtils {

/// A node type: stored in lists, compared with its own equality (identity for references).
template <typename T>
concept GraphNodeType = std::copy_constructible<T> && std::equality_comparable<T>;

namespace GraphSearchDetail {

template <typename R, typename T>
concept NodeRange = std::ranges::input_range<R> && std::convertible_to<std::ranges::range_reference_t<R>, T>;

template <typename R, typename T>
concept NodeListResult = NodeRange<R, T> ||(std::is_pointer_v<R>&& NodeRange<std::remove_pointer_t<R>&, T>);

template <typename F>
struct IsStdFunction : std::false_type {};
template <typename S>
struct IsStdFunction<std::function<S>> : std::true_type {};

}  // namespace GraphSearchDetail

/// `links`: node to the list of nodes it links to (any input range, or a pointer to one, where a
/// null pointer means the function returned no list).
template <typename F, typename T>
concept LinkFunction = std::invocable<F&, const T&> &&
    GraphSearchDetail::NodeListResult<std::remove_cvref_t<std::invoke_result_t<F&, const T&>>, T>;

/// `costs`: (from node, to node) to the float price of that step.
template <typename F, typename T>
concept CostFunction = std::invocable<F&, const T&, const T&> &&
                       std::convertible_to < std::invoke_result_t<F&, const T&, const T&>,
float > ;

/// `heuristics`, `values`: node to float.
template <typename F, typename T>
concept NodeValueFunction =
    std::invocable<F&, const T&> && std::convertible_to < std::invoke_result_t<F&, const T&>,
float > ;

/// `validFinal`, `isFinal`: a test on a node.
template <typename F, typename T>
concept NodePredicate = std::predicate<F&, const T&>;

namespace GraphSearchDetail {

/// A missing function argument (an empty std::function or a null function pointer) is misuse.
template <typename F>
void RequireFunction(const F& f, const char* name) {
    using D = std::remove_cvref_t<F>;
    bool empty = false;
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>)
        empty = f == nullptr;
    else if constexpr (IsStdFunction<D>::value)
        empty = !f;
    if (empty)
        throw std::invalid_argument(std::string("GraphSolver: the function argument '") + name +
                                    "' is missing");
}

/// Passes `m` on as a node of type T: the same object when it already is one, a converted copy else.
template <typename T, typename M>
decltype(auto) AsNode(M&& m) {
    if constexpr (std::same_as<std::remove_cvref_t<M>, T>)
        return static_cast<const T&>(m);
    else
        return T(std::forward<M>(m));
}

/// Calls `links(node)` once and `fn` for each listed node, in the order listed.
template <typename T, typename Links, typename Fn>
void ForEachLink(Links& links, const T& node, Fn&& fn) {
    auto&& list = std::invoke(links, node);
    if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(list)>>) {
        if (list == nullptr)
            throw std::invalid_argument("GraphSolver: the neighbour function returned no list");
        for (auto&& m : *list) fn(AsNode<T>(std::forward<decltype(m)>(m)));
    } else {
        for (auto&& m : list) fn(AsNode<T>(std::forward<decltype(m)>(m)));
    }
}

/// The goal test of searches that have none: they run until nothing is left to expand.
struct NoGoal {
    template <typename T>
    constexpr bool operator()(const T&) const noexcept {
        return false;
    }
};

/// The goal test of the `toNode` forms: the examined node's equality applied to the target.
template <typename T>
struct EqualsNode {
    const T& target;
    bool operator()(const T& node) const { return node == target; }
};

/// Which nodes are expanded: all of them, unless final nodes are dead ends.
struct ExpandAll {
    template <typename T>
    constexpr bool operator()(const T&) const noexcept {
        return true;
    }
};

/// Final nodes are dead ends; the start node is expanded anyway unless it may be final itself.
/// `isFinal` is asked each time a node would be expanded.
template <typename T, typename IsFinal>
struct ExpandUnlessFinal {
    IsFinal& isFinal;
    const T& start;
    bool startCanBeFinal;
    bool operator()(const T& node) const {
        if (!startCanBeFinal && node == start) return true;
        return !static_cast<bool>(std::invoke(isFinal, node));
    }
};

}  // namespace GraphSearchDetail
}  // namespace KorvelUtils
