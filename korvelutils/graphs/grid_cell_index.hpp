#pragma once
// NodeIndex for grid cells: a search's positions kept in 64 x 64 blocks, found by hash on the
// block's coordinates. A search over a grid meets cells next to the ones it just met, so the last
// block used almost always holds the next cell: a lookup is one compare and one read, with no
// hashing per cell and nothing to rehash as the search grows. Add writes the slot its Find read.
#include <cstddef>
#include <cstdint>
#include <cstring>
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
        std::int32_t* block = BlockOf(cell);
        if (block == nullptr) return {-1};
        std::int32_t* slot = block + CellInBlock(cell);
        return {*slot, 0, slot};
    }
    [[nodiscard]] NodeLookup Find(const Vector2Int& cell, std::uint32_t) const { return Find(cell); }
    [[nodiscard]] std::uint32_t Prefetch(const Vector2Int&) const { return 0; }
    /// The node just appended at the back of the list; `lookup` is its Find's, made after the last
    /// Add, so its slot is still in place.
    void Add(const NodeLookup& lookup) {
        if (lookup.slot == nullptr) return AddLast();
        *lookup.slot = static_cast<std::int32_t>(nodes_.size() - 1);
    }
    /// The node just appended, when no Find was made for it; makes its block when there is none.
    void AddLast() {
        const Vector2Int& cell = nodes_.back();
        const std::int64_t offset = FindBlock(cell.x >> kShift, cell.y >> kShift, true);
        // Making a block may move the others, so the remembered one is this.
        lastCell_ = Packed(cell);
        lastBlock_ = positions_.data() + offset;
        lastBlock_[CellInBlock(cell)] = static_cast<std::int32_t>(nodes_.size() - 1);
    }

  private:
    static constexpr int kShift = 6;  // 64 x 64 cells per block
    static constexpr std::size_t kBlockCells = std::size_t{1} << (2 * kShift);
    // Both coordinates side by side; two cells share a block when they agree outside these bits.
    static constexpr std::uint64_t kBlockBits = ~((std::uint64_t{63} << 32) | 63);

    static std::uint64_t Packed(const Vector2Int& c) {
        // The coordinates' bytes as one word, whichever half each lands in: the mask is symmetric.
        static_assert(sizeof(Vector2Int) == sizeof(std::uint64_t));
        std::uint64_t word;
        std::memcpy(&word, &c, sizeof word);  // the web build's library has no std::bit_cast
        return word;
    }
    static std::size_t CellInBlock(const Vector2Int& c) {
        constexpr unsigned mask = (1u << kShift) - 1;
        return (static_cast<std::size_t>(static_cast<unsigned>(c.x) & mask) << kShift) |
               (static_cast<unsigned>(c.y) & mask);
    }

    /// The first slot of the cell's block, or null when the block is not made yet. Kept inline: a
    /// search calls it for every link, and it nearly always hits the last block.
    [[gnu::always_inline]] std::int32_t* BlockOf(const Vector2Int& c) const {
        if (((Packed(c) ^ lastCell_) & kBlockBits) == 0) return lastBlock_;
        return OtherBlock(c);
    }

    [[gnu::noinline]] std::int32_t* OtherBlock(const Vector2Int& c) const {
        // Arithmetic shifts floor negative coordinates, so every cell has one block.
        const std::int64_t offset = FindBlock(c.x >> kShift, c.y >> kShift, false);
        if (offset < 0) return nullptr;
        lastCell_ = Packed(c);
        lastBlock_ = positions_.data() + offset;
        return lastBlock_;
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
    // Blocks are made only by AddLast; Find remembers the last block it used, by a cell in it (a
    // null block until the first is made: every cell then misses, as it should).
    mutable std::vector<Key> keys_;
    mutable std::vector<std::int32_t> slots_ = std::vector<std::int32_t>(16, -1);
    mutable std::vector<std::int32_t> positions_;
    mutable std::uint64_t lastCell_ = 0;
    mutable std::int32_t* lastBlock_ = nullptr;
};

}  // namespace KorvelUtils
