#pragma once
// NodeIndex for grid cells: a search's positions kept in 64 x 64 blocks, found by hash on the
// block's coordinates. A search over a grid meets cells next to the ones it just met, so the last
// block used almost always holds the next cell: a lookup is one compare and one read, with no
// hashing per cell and nothing to rehash as the search grows.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/vector.hpp"
#include "korvelutils/graphs/node_index.hpp"

namespace KorvelUtils {

/// Grid cells' positions in a search's node list, kept in 64 x 64 blocks of the grid.
template <>
class NodeIndex<Vector2Int> {
  public:
    /// Lookups stay in the index's own blocks: nothing is gained by reading links ahead.
    static constexpr bool kReadAhead = false;

    explicit NodeIndex(const std::vector<Vector2Int>& nodes) : nodes_(nodes) {}

    [[nodiscard]] NodeLookup Find(const Vector2Int& cell) const {
        const std::int64_t block = BlockOf(cell, false);
        return {block < 0 ? -1 : positions_[static_cast<std::size_t>(block) + CellInBlock(cell)], 0};
    }
    [[nodiscard]] NodeLookup Find(const Vector2Int& cell, std::uint32_t) const { return Find(cell); }
    [[nodiscard]] std::uint32_t Prefetch(const Vector2Int&) const { return 0; }
    /// The node just appended at the back of the list.
    void Add(std::uint32_t) {
        const Vector2Int& cell = nodes_.back();
        positions_[static_cast<std::size_t>(BlockOf(cell, true)) + CellInBlock(cell)] =
            static_cast<std::int32_t>(nodes_.size() - 1);
    }
    void AddLast() { Add(0); }

  private:
    static constexpr int kShift = 6;  // 64 x 64 cells per block
    static constexpr std::size_t kBlockCells = std::size_t{1} << (2 * kShift);

    static std::size_t CellInBlock(const Vector2Int& c) {
        constexpr unsigned mask = (1u << kShift) - 1;
        return (static_cast<std::size_t>(static_cast<unsigned>(c.x) & mask) << kShift) |
               (static_cast<unsigned>(c.y) & mask);
    }

    /// The offset of the cell's block in `positions_`, made when `create`; -1 when absent.
    std::int64_t BlockOf(const Vector2Int& c, bool create) const {
        // Arithmetic shifts floor negative coordinates, so every cell has one block.
        const int bx = c.x >> kShift, by = c.y >> kShift;
        if (lastOffset_ >= 0 && bx == lastX_ && by == lastY_) return lastOffset_;
        const std::int64_t offset = FindBlock(bx, by, create);
        if (offset >= 0) lastX_ = bx, lastY_ = by, lastOffset_ = offset;
        return offset;
    }

    std::int64_t FindBlock(int bx, int by, bool create) const {
        for (std::size_t i = Slot(bx, by);; i = (i + 1) & (slots_.size() - 1)) {
            const std::int32_t b = slots_[i];
            if (b < 0) {
                if (!create) return -1;
                slots_[i] = static_cast<std::int32_t>(keys_.size());
                keys_.push_back({bx, by});
                positions_.resize(positions_.size() + kBlockCells, -1);
                const auto offset = static_cast<std::int64_t>(positions_.size() - kBlockCells);
                if (2 * keys_.size() > slots_.size()) Grow();
                return offset;
            }
            const Key& k = keys_[static_cast<std::size_t>(b)];
            if (k.x == bx && k.y == by)
                return static_cast<std::int64_t>(b) * static_cast<std::int64_t>(kBlockCells);
        }
    }

    [[nodiscard]] std::size_t Slot(int bx, int by) const {
        const std::uint64_t key =
            (std::uint64_t{static_cast<std::uint32_t>(bx)} << 32) | static_cast<std::uint32_t>(by);
        return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> 32) & (slots_.size() - 1);
    }
    void Grow() const {
        slots_.assign(slots_.size() * 2, -1);
        for (std::size_t b = 0; b < keys_.size(); ++b) {
            std::size_t i = Slot(keys_[b].x, keys_[b].y);
            while (slots_[i] >= 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = static_cast<std::int32_t>(b);
        }
    }

    /// A block's coordinates (cell coordinates divided by the block side).
    struct Key {
        int x, y;
    };
    const std::vector<Vector2Int>& nodes_;
    // Blocks are made only by Add; Find remembers the last block it used.
    mutable std::vector<Key> keys_;
    mutable std::vector<std::int32_t> slots_ = std::vector<std::int32_t>(16, -1);
    mutable std::vector<std::int32_t> positions_;
    mutable int lastX_ = 0, lastY_ = 0;
    mutable std::int64_t lastOffset_ = -1;
};

}  // namespace KorvelUtils
