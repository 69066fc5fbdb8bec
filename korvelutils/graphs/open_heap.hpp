#pragma once
// OpenHeap: the open list of the cost-ordered searches as a 4-ary min-heap keyed by
// (priority, discovery position). Popping gives exactly the earliest entry of smallest priority.
// A node whose priority drops is pushed again; its older entries stay behind and the search skips
// them as stale once the node has been expanded.
#include <cstddef>
#include <vector>

namespace KorvelUtils::GraphSearchDetail {

class OpenHeap {
  public:
    struct Entry {
        float priority;
        int position;
    };

    [[nodiscard]] bool Empty() const noexcept { return entries_.empty(); }

    void Push(float priority, int position) {
        entries_.push_back({priority, position});
        std::size_t i = entries_.size() - 1;
        const Entry e = entries_[i];
        while (i > 0) {
            const std::size_t parent = (i - 1) / kArity;
            if (!Before(e, entries_[parent])) break;
            entries_[i] = entries_[parent];
            i = parent;
        }
        entries_[i] = e;
    }

    /// Removes and returns the smallest entry; the heap must not be empty.
    Entry Pop() {
        const Entry top = entries_.front();
        const Entry last = entries_.back();
        entries_.pop_back();
        const std::size_t n = entries_.size();
        if (n == 0) return top;
        std::size_t i = 0;
        for (;;) {
            const std::size_t first = kArity * i + 1;
            if (first >= n) break;
            // The smallest of up to four children.
            std::size_t child = first;
            const std::size_t end = first + kArity < n ? first + kArity : n;
            for (std::size_t c = first + 1; c < end; ++c)
                if (Before(entries_[c], entries_[child])) child = c;
            if (!Before(entries_[child], last)) break;
            entries_[i] = entries_[child];
            i = child;
        }
        entries_[i] = last;
        return top;
    }

  private:
    // Four children per entry: a shallower heap, and the children share a cache line.
    static constexpr std::size_t kArity = 4;

    // Priorities in the heap are never NaN (such entries are not pushed), so this order is total.
    static bool Before(const Entry& a, const Entry& b) noexcept {
        return a.priority < b.priority || (a.priority == b.priority && a.position < b.position);
    }

    std::vector<Entry> entries_;
};

}  // namespace KorvelUtils::GraphSearchDetail
