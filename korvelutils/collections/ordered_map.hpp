#pragma once
// OrderedMap: a map that keeps its entries in the order keys were first added. Keys that the
// standard hash knows are found through a hash index; other keys by a walk with their equality.
#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace KorvelUtils {

template <typename K>
concept StdHashable = requires(const K& k) {
    { std::hash<K>{}(k) } -> std::convertible_to<std::size_t>;
};

/// A map that keeps its entries in the order keys were first added.
template <typename K, typename V>
class OrderedMap {
  public:
    using value_type = std::pair<K, V>;

    /// The value under `key`, added with V's default at the end when the key is new.
    V& operator[](const K& key) {
        if (auto* v = Lookup(key)) return *v;
        return Append(key, V{});
    }
    /// The value under `key`; a missing key is an out-of-range error.
    [[nodiscard]] const V& at(const K& key) const {
        if (auto* v = const_cast<OrderedMap*>(this)->Lookup(key)) return *v;
        throw std::out_of_range("OrderedMap: no entry has that key");
    }
    [[nodiscard]] bool contains(const K& key) const { return const_cast<OrderedMap*>(this)->Lookup(key); }
    /// Replaces the value under `key`, or adds the pair at the end.
    void insert_or_assign(const K& key, V value) {
        if (auto* v = Lookup(key))
            *v = std::move(value);
        else
            Append(key, std::move(value));
    }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }
    [[nodiscard]] auto begin() { return entries_.begin(); }
    [[nodiscard]] auto end() { return entries_.end(); }

  private:
    V* Lookup(const K& key) {
        if constexpr (StdHashable<K>) {
            auto it = index_.find(key);
            return it == index_.end() ? nullptr : &entries_[it->second].second;
        } else {
            for (auto& [k, v] : entries_)
                if (k == key) return &v;
            return nullptr;
        }
    }
    V& Append(const K& key, V value) {
        if constexpr (StdHashable<K>) index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    struct NoIndex {};
    std::vector<value_type> entries_;
    [[no_unique_address]] std::conditional_t<StdHashable<K>, std::unordered_map<K, std::size_t>, NoIndex>
        index_;
};

}  // namespace KorvelUtils
