#pragma once
// Weighted random choice of one index or element, and choice of several with or without repeats,
// with fixed weights, weights computed per element, or weights recomputed from the picks so far.
// Every draw goes through the engine's shared generator, so a seeded run repeats.
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/random.hpp"
#include "korvelutils/collections/collection_core.hpp"
#include "korvelutils/collections/collection_utils.hpp"

namespace KorvelUtils {

/// A weight is an int or a float (any integral or floating type, bool excluded).
template <typename W>
concept Weight = std::is_arithmetic_v<W> && !std::same_as<W, bool>;

/// An indexed list of weights.
template <typename L>
concept WeightList = IndexedList<L> && Weight<ElementOf<L>>;

/// A function from a list element to its weight.
template <typename F, typename T>
concept WeightFunc = std::invocable<F&, const T&> && Weight<std::decay_t<std::invoke_result_t<F&, const T&>>>;

/// A function of an element and the elements chosen so far, giving the element's weight.
template <typename F, typename T>
concept DynamicWeightFunc = std::invocable < F&,
        const T&, const std::vector<T>
& > &&Weight<std::decay_t<std::invoke_result_t<F&, const T&, const std::vector<T>&>>>;

namespace detail {

[[noreturn]] inline void NoWeightToDraw() {
    throw std::out_of_range("weighted random draw: no candidate has a positive weight");
}

/// Draws a position in [0, count) where position j weighs weightAt(j). Integer weights use the
/// integer draw over [0, total); float weights the float draw over [0, total], whose top end (or
/// float rounding) can pass the last running sum: that draw goes to the last positive weight.
template <typename W, typename At>
int DrawWeighted(int count, At&& weightAt) {
    if constexpr (std::integral<W>) {
        long long total = 0;
        for (int j = 0; j < count; ++j) total += static_cast<long long>(weightAt(j));
        if (total > std::numeric_limits<int>::max())
            throw std::overflow_error("weighted random draw: the weights add up past the int range");
        long long a = Random::Range(0, static_cast<int>(total));
        long long s = 0;
        for (int j = 0; j < count; ++j) {
            long long w = static_cast<long long>(weightAt(j));
            if (a < s + w) return j;
            s += w;
        }
        NoWeightToDraw();
    } else {
        float total = 0;
        for (int j = 0; j < count; ++j) total += static_cast<float>(weightAt(j));
        float r = Random::Range(0.0f, total);
        float s = 0;
        int lastPositive = -1;
        for (int j = 0; j < count; ++j) {
            float w = static_cast<float>(weightAt(j));
            if (r < s + w) return j;
            s += w;
            if (w > 0) lastPositive = j;
        }
        if (lastPositive < 0) NoWeightToDraw();
        return lastPositive;
    }
}

template <typename F, typename T>
using WeightOf = std::decay_t<std::invoke_result_t<F&, const T&>>;

/// Calls weightFunc once per element, in order.
template <typename L, typename F>
auto WeightsOf(const L& list, F& weightFunc) {
    std::vector<WeightOf<F, ElementOf<L>>> weights;
    weights.reserve(std::ranges::size(list));
    for (const auto& e : list) weights.push_back(std::invoke(weightFunc, e));
    return weights;
}

/// The pick loop of the plural forms: `drawPosition(pool)` picks a position in the candidate pool.
template <typename Draw>
std::vector<int> DrawIndices(int count, int quantity, bool canRepeat, Draw&& drawPosition) {
    std::vector<int> result;
    if (quantity <= 0) return result;
    if (count == 0 || (!canRepeat && quantity > count))
        throw std::out_of_range("RandomIndices: " + std::to_string(quantity) + " picks" +
                                (canRepeat ? "" : " without repeats") + " from a list of " +
                                std::to_string(count) + " elements");
    std::vector<int> pool = CollectionUtils::NaturalsList(count, 0);
    result.reserve(static_cast<std::size_t>(quantity));
    while (static_cast<int>(result.size()) < quantity) {
        int k = drawPosition(static_cast<const std::vector<int>&>(pool));
        result.push_back(pool[static_cast<std::size_t>(k)]);
        if (!canRepeat) pool.erase(pool.begin() + k);
    }
    return result;
}

template <typename L, typename W>
std::vector<int> DrawIndicesWeighted(int quantity, const W& weights, bool canRepeat, int count) {
    using Wt = ElementOf<W>;
    return DrawIndices(count, quantity, canRepeat, [&](const std::vector<int>& pool) {
        return DrawWeighted<Wt>(static_cast<int>(pool.size()), [&](int j) {
            return At(weights, pool[static_cast<std::size_t>(j)], "RandomIndices");
        });
    });
}

template <typename L>
std::vector<ElementOf<L>> ElementsAt(const L& list, const std::vector<int>& indices) {
    std::vector<ElementOf<L>> out;
    out.reserve(indices.size());
    for (int i : indices) out.push_back(At(list, i, "RandomElements"));
    return out;
}

}  // namespace detail

namespace CollectionExtension {

/// An index below the weight list's count, index i with chance weights[i] / total. All-zero
/// weights are an out-of-range error. The element list itself is not consulted.
template <Sequence L, WeightList W>
[[nodiscard]] int RandomIndex(const L& list, const W& weights) {
    return detail::DrawWeighted<ElementOf<W>>(detail::CountOf(weights),
                                              [&](int j) { return std::ranges::begin(weights)[j]; });
}

/// As with a weight list, the weights built by calling weightFunc once per element for this draw.
template <Sequence L, typename F>
requires WeightFunc<F, ElementOf<L>>
[[nodiscard]] int RandomIndex(const L& list, F weightFunc) {
    return RandomIndex(list, detail::WeightsOf(list, weightFunc));
}

/// list[i] for the i that the matching RandomIndex draws.
template <IndexedList L, typename WF>
requires WeightList<WF> || WeightFunc<WF, ElementOf<L>>
[[nodiscard]] ElementOf<L> RandomElement(const L& list, const WF& weightsOrFunc) {
    return detail::At(list, RandomIndex(list, weightsOrFunc), "RandomElement");
}

/// `quantity` uniform indices in draw order; without repeats each index comes at most once.
template <Collection L>
[[nodiscard]] std::vector<int> RandomIndices(const L& list, int quantity, bool canRepeat = false) {
    return detail::DrawIndices(detail::CountOf(list), quantity, canRepeat, [](const std::vector<int>& pool) {
        return Random::Range(0, static_cast<int>(pool.size()));
    });
}

/// Weighted picks: each remaining candidate weighs what its own index weighs.
template <Collection L, WeightList W>
[[nodiscard]] std::vector<int> RandomIndices(const L& list, int quantity, const W& weights,
                                             bool canRepeat = false) {
    return detail::DrawIndicesWeighted<L>(quantity, weights, canRepeat, detail::CountOf(list));
}

/// Weighted picks with the weights built once, before the first draw, one call per element.
template <Collection L, typename F>
requires WeightFunc<F, ElementOf<L>>
[[nodiscard]] std::vector<int> RandomIndices(const L& list, int quantity, F weightFunc,
                                             bool canRepeat = false) {
    if (quantity <= 0) return {};
    return RandomIndices(list, quantity, detail::WeightsOf(list, weightFunc), canRepeat);
}

/// The elements at the indices that the matching RandomIndices draws, in draw order.
template <IndexedList L>
[[nodiscard]] std::vector<ElementOf<L>> RandomElements(const L& list, int quantity, bool canRepeat = false) {
    return detail::ElementsAt(list, RandomIndices(list, quantity, canRepeat));
}

template <IndexedList L, typename WF>
requires WeightList<WF> || WeightFunc<WF, ElementOf<L>>
[[nodiscard]] std::vector<ElementOf<L>> RandomElements(const L& list, int quantity, const WF& weightsOrFunc,
                                                       bool canRepeat = false) {
    return detail::ElementsAt(list, RandomIndices(list, quantity, weightsOrFunc, canRepeat));
}

/// Before every draw each remaining candidate weighs dynamicWeightFunc(element, chosen so far).
template <IndexedList L, typename F>
requires DynamicWeightFunc<F, ElementOf<L>> &&(!WeightFunc<F, ElementOf<L>>)
    [[nodiscard]] std::vector<ElementOf<L>> RandomElements(const L& list, int quantity, F dynamicWeightFunc,
                                                           bool canRepeat = false) {
    using T = ElementOf<L>;
    using Wt = std::decay_t<std::invoke_result_t<F&, const T&, const std::vector<T>&>>;
    std::vector<T> result;
    const auto base = std::ranges::begin(list);
    detail::DrawIndices(detail::CountOf(list), quantity, canRepeat, [&](const std::vector<int>& pool) {
        std::vector<Wt> weights;
        weights.reserve(pool.size());
        const std::vector<T>& chosen = result;
        for (int candidate : pool) weights.push_back(std::invoke(dynamicWeightFunc, base[candidate], chosen));
        int k = detail::DrawWeighted<Wt>(static_cast<int>(weights.size()),
                                         [&](int j) { return weights[static_cast<std::size_t>(j)]; });
        result.push_back(base[pool[static_cast<std::size_t>(k)]]);
        return k;
    });
    return result;
}

}  // namespace CollectionExtension
}  // namespace KorvelUtils
