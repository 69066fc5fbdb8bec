#pragma once
// OpenHeap: the open list of the cost-ordered searches as a 4-ary min-heap keyed by
// (priority, discovery position). Popping gives exactly the earliest entry of smallest priority.
// A node whose priority drops is pushed again; its older entries stay behind and the search skips
// them as stale once the node has been expanded.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace KorvelUtils::GraphSearchDetail {

class OpenHeap {
  public:
    [[nodiscard]] bool Empty() const noexcept { return keys_.empty(); }

    /// `priority` must not be NaN; `position` is at least 0.
    void Push(float priority, int position) {
        const Key key = KeyOf(priority, position);
        keys_.push_back(key);
        std::size_t i = keys_.size() - 1;
        while (i > 0) {
            const std::size_t parent = (i - 1) / kArity;
            if (keys_[parent] <= key) break;
            keys_[i] = keys_[parent];
            i = parent;
        }
        keys_[i] = key;
    }

    /// Removes the smallest entry and returns its position; the heap must not be empty.
    int Pop() {
        const Key top = keys_.front();
        const Key last = keys_.back();
        keys_.pop_back();
        const std::size_t n = keys_.size();
        if (n != 0) {
            std::size_t i = 0;
            for (;;) {
                const std::size_t first = kArity * i + 1;
                if (first >= n) break;
                std::size_t child;
                Key smallest;
                if (first + kArity <= n) {
                    // All four children: the smallest by pairs, in selects rather than branches,
                    // which a heap's random order would mispredict.
                    const Key* k = keys_.data() + first;
                    const std::size_t a = k[1] < k[0] ? 1 : 0, b = k[3] < k[2] ? 3 : 2;
                    const std::size_t m = k[b] < k[a] ? b : a;
                    child = first + m;
                    smallest = k[m];
                } else {
                    child = first;
                    smallest = keys_[first];
                    for (std::size_t c = first + 1; c < n; ++c)
                        if (keys_[c] < smallest) smallest = keys_[c], child = c;
                }
                if (last <= smallest) break;
                keys_[i] = smallest;
                i = child;
            }
            keys_[i] = last;
        }
        return static_cast<int>(static_cast<std::uint32_t>(top));
    }

  private:
    // One integer per entry: the priority's bits mapped so that integer order is float order, above
    // the position, so that one compare settles a tie by discovery order.
    using Key = std::uint64_t;

    // Four children per entry: a shallower heap, and the children share a cache line.
    static constexpr std::size_t kArity = 4;

    static Key KeyOf(float priority, int position) noexcept {
        // Adding +0 turns -0 into +0, which the float order holds equal.
        std::uint32_t bits;
        const float canonical = priority + 0.0f;
        std::memcpy(&bits, &canonical, sizeof bits);  // the web build's library has no std::bit_cast
        const std::uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
        return (Key{ordered} << 32) | static_cast<std::uint32_t>(position);
    }

    std::vector<Key> keys_;
};

}  // namespace KorvelUtils::GraphSearchDetail
