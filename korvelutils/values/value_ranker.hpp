#pragma once
// ValueRanker: scores candidates (higher is better) and picks or orders them by that score.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ranges>
#include <utility>
#include <vector>

#include "korvelutils/collections/collection_aggregates.hpp"
#include "korvelutils/collections/collection_core.hpp"
#include "korvelutils/collections/list_concepts.hpp"

namespace KorvelUtils {

/// Scores candidates (higher is better) and picks or orders them by that score.
template <typename T>
class ValueRanker {
  public:
    virtual ~ValueRanker() = default;

    /// The candidate's score; higher is better.
    [[nodiscard]] virtual float Rank(const T& value) const = 0;

    /// -1 when x ranks below y, 0 when they rank the same, +1 otherwise.
    [[nodiscard]] int Compare(const T& x, const T& y) const {
        const float d = Rank(x) - Rank(y);
        return d < 0 ? -1 : (d == 0 ? 0 : 1);
    }
    /// The first candidate with the highest rank; ranks at or below the lowest finite float never
    /// win, and an empty list gives T's default.
    template <Sequence L>
    [[nodiscard]] T BestFrom(L&& list) const {
        return CollectionExtension::MaxElement(list, [this](const T& v) { return Rank(v); });
    }
    /// The first candidate with the lowest rank; an empty list gives T's default.
    template <Sequence L>
    [[nodiscard]] T WorstFrom(L&& list) const {
        return CollectionExtension::MinElement(list, [this](const T& v) { return Rank(v); });
    }
    /// A new list in ascending rank order (worst first). Each candidate is ranked once; a NaN rank
    /// counts as the lowest, so the order stays well defined.
    template <Sequence L>
    [[nodiscard]] std::vector<T> Sorted(L&& list) const {
        std::vector<std::pair<float, T>> ranked;
        for (auto&& v : list) {
            const float r = Rank(v);
            ranked.emplace_back(r, v);
        }
        std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) {
            if (std::isnan(a.first)) return !std::isnan(b.first);
            return !std::isnan(b.first) && a.first < b.first;
        });
        std::vector<T> out;
        out.reserve(ranked.size());
        for (auto& [r, v] : ranked) out.push_back(std::move(v));
        return out;
    }
};

}  // namespace KorvelUtils
