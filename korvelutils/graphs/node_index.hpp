#pragma once
// NodeIndex: finds a node's position in a search's list of discovered nodes. Node types with a
// std::hash get an open-addressing hash index, so a search stays linear in the edges it walks;
// node types that offer only equality fall back to scanning the list for the first equal node.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace KorvelUtils {

/// A node type that std::hash can hash (equal nodes must hash alike, as std::hash promises).
template <typename T>
concept HashableNode = requires(const T& t) {
    { std::hash<T>{}(t) } -> std::convertible_to<std::size_t>;
};

/// Result of a lookup, to pass to Add when the node is appended: the node's position (-1 when it is
/// not there), its hash, and for indexes that keep positions in place, the slot that was read.
struct NodeLookup {
    int position;
    std::uint32_t hash = 0;
    std::int32_t* slot = nullptr;
};

/// Scan fallback: the position of the first equal node, found by walking the list.
template <typename T>
class NodeIndex {
  public:
    /// Indexes `nodes`, which the caller grows only at the back (and announces with Add).
    static constexpr bool kReadAhead = false;

    explicit NodeIndex(const std::vector<T>& nodes) : nodes_(nodes) {}

    [[nodiscard]] NodeLookup Find(const T& node) const {
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i] == node) return {static_cast<int>(i), 0};
        return {-1, 0};
    }
    [[nodiscard]] NodeLookup Find(const T& node, std::uint32_t) const { return Find(node); }
    /// Nothing to prepare for a scan.
    [[nodiscard]] std::uint32_t Prefetch(const T&) const { return 0; }
    /// The node just appended at the back of the list; `lookup` is its Find's.
    void Add(const NodeLookup&) {}
    /// The node just appended, when no Find was made for it (the start node).
    void AddLast() {}

  private:
    const std::vector<T>& nodes_;
};

/// Hash index: linear probing over (hash, position) slots, kept at most three quarters full.
template <HashableNode T>
class NodeIndex<T> {
  public:
    /// Nodes that copy like plain bytes are read ahead so that their slots can be prefetched.
    static constexpr bool kReadAhead = std::is_trivially_copyable_v<T>;

    explicit NodeIndex(const std::vector<T>& nodes) : nodes_(nodes), slots_(kInitialSlots) {}

    [[nodiscard]] NodeLookup Find(const T& node) const { return Find(node, Hash(node)); }
    /// Find with the hash that Prefetch returned for `node`.
    [[nodiscard]] NodeLookup Find(const T& node, std::uint32_t h) const {
        for (std::size_t i = h & Mask();; i = (i + 1) & Mask()) {
            const Slot& s = slots_[i];
            if (s.position < 0) return {-1, h};
            if (s.hash == h && nodes_[static_cast<std::size_t>(s.position)] == node) return {s.position, h};
        }
    }
    void Add(const NodeLookup& lookup) { AddHashed(lookup.hash); }
    void AddLast() { AddHashed(Hash(nodes_.back())); }
    /// Starts loading the slot where `node` would be, so that several lookups overlap their cache
    /// misses; returns the node's hash for Find.
    [[nodiscard]] std::uint32_t Prefetch(const T& node) const {
        std::uint32_t h = Hash(node);
        __builtin_prefetch(&slots_[h & Mask()]);
        return h;
    }

  private:
    struct Slot {
        std::uint32_t hash = 0;
        std::int32_t position = -1;
    };
    static constexpr std::size_t kInitialSlots = 64;

    // std::hash of integers is the identity, so the bits are mixed before they pick a slot: the
    // high half is folded in, then a Fibonacci multiply spreads every input bit into the top half.
    static std::uint32_t Hash(const T& node) {
        std::uint64_t h = static_cast<std::uint64_t>(std::hash<T>{}(node));
        h ^= h >> 32;
        h *= 0x9e3779b97f4a7c15ULL;
        return static_cast<std::uint32_t>(h >> 32);
    }
    [[nodiscard]] std::size_t Mask() const { return slots_.size() - 1; }
    void AddHashed(std::uint32_t hash) {
        if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
        Place({hash, static_cast<std::int32_t>(nodes_.size() - 1)});
        ++count_;
    }
    void Place(Slot slot) {
        std::size_t i = slot.hash & Mask();
        while (slots_[i].position >= 0) i = (i + 1) & Mask();
        slots_[i] = slot;
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.position >= 0) Place(s);
    }

    const std::vector<T>& nodes_;
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace KorvelUtils
