#pragma once
// The breadth-first fill behind GetPointIsland and SelectPixelIsland, shared so that each caller's
// border test is inlined into the loop. Cells found are kept in 64 x 64 bitmaps that stay with the
// thread between fills: a fill clears the blocks it touched, so the next starts empty without
// allocating.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/mathf.hpp"
#include "engine/core/vector.hpp"

namespace KorvelUtils::IslandFillDetail {

/// A set of cells kept as 64 x 64 bitmaps, found by hash on the block's coordinates. A fill meets
/// its cells next to each other, so the block of the last cell almost always holds the next one and
/// a test is a few bit operations.
class CellSet {
  public:
    /// Adds `c`; false when it was there already.
    [[gnu::always_inline]] bool Insert(Vector2Int c) { return InsertBit(WordOf(c), c.y); }
    /// Adds the four edge neighbours of `c` in the grid's fixed order, (-1, 0), (0, -1), (0, 1),
    /// (1, 0), writing each at `out` and moving `out` past it only when it was not there yet, and
    /// only when `expand` holds: no branch on the set's answers or on `expand`, which a fill's shape
    /// makes unpredictable. `c` must be in the set already and `out` must have room for four cells.
    /// False, adding none, when `c` is to be expanded but is on the int limits: it has a neighbour
    /// beyond.
    [[gnu::always_inline]] bool AppendNewNeighbours(Vector2Int c, Vector2Int*& out, bool expand) {
        const unsigned inX = static_cast<unsigned>(c.x) & 63, inY = static_cast<unsigned>(c.y) & 63;
        if (inX - 1 < 62 && inY - 1 < 62) {
            // Away from its block's edges a cell's neighbours share its block: three words hold them.
            const std::uint64_t keep = std::uint64_t{0} - static_cast<std::uint64_t>(expand);
            std::uint64_t* column = &WordOf(c);
            AppendIfNew(column[-1], Vector2Int{c.x - 1, c.y}, out, keep);
            AppendIfNew(column[0], Vector2Int{c.x, c.y - 1}, out, keep);
            AppendIfNew(column[0], Vector2Int{c.x, c.y + 1}, out, keep);
            AppendIfNew(column[1], Vector2Int{c.x + 1, c.y}, out, keep);
            return true;
        }
        if (!expand) return true;
        // Only a cell on its block's edge can be on the int limits.
        if (c.x == Mathf::IntMin || c.x == Mathf::IntMax || c.y == Mathf::IntMin || c.y == Mathf::IntMax)
            return false;
        const Vector2Int next[4] = {{c.x - 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}, {c.x + 1, c.y}};
        for (Vector2Int n : next) AppendIfNew(WordOf(n), n, out, ~std::uint64_t{0});
        return true;
    }
    /// Starts a new fill: the blocks it touches are recorded, so that Clear empties only those. The
    /// last block used stays at hand, counted as touched: fills one after another over a grid mostly
    /// start where the previous one ended.
    void Begin() {
        ++epoch_;
        if (last_.bits != nullptr) Touched(last_.index);
        before_.bits = nullptr;
    }
    /// Empties the set, whose cells since Begin are `cells` (`count` of them): a small fill zeroes
    /// the columns of its cells, a large one the whole blocks it touched.
    void Clear(const Vector2Int* cells, std::size_t count) {
        if (count < 16 * touched_.size()) {
            for (std::size_t i = 0; i < count; ++i) WordOf(cells[i]) = 0;
        } else {
            for (std::int32_t b : touched_) blocks_[static_cast<std::size_t>(b)].bits.fill(0);
        }
        touched_.clear();
    }
    /// Blocks made so far (each holds 512 bytes of bits).
    [[nodiscard]] std::size_t BlockCount() const { return blocks_.size(); }

  private:
    struct Block {
        int x, y;
        std::uint32_t epoch = 0;
        std::array<std::uint64_t, 64> bits{};
    };

    /// `keep` is all ones to add `n`, or zero to leave the set and `out` as they are.
    [[gnu::always_inline]] static void AppendIfNew(std::uint64_t& word, Vector2Int n, Vector2Int*& out,
                                                   std::uint64_t keep) {
        const std::uint64_t mask = (std::uint64_t{1} << (static_cast<unsigned>(n.y) & 63)) & keep;
        const std::uint64_t old = word;
        word = old | mask;
        *out = n;
        out += (~old & mask) != 0 ? 1 : 0;
    }
    [[gnu::always_inline]] static bool InsertBit(std::uint64_t& word, int y) {
        const std::uint64_t mask = std::uint64_t{1} << (static_cast<unsigned>(y) & 63);
        if ((word & mask) != 0) return false;
        word |= mask;
        return true;
    }
    /// The word of the cell's column in its block: bit y & 63 is the cell.
    [[gnu::always_inline]] std::uint64_t& WordOf(Vector2Int c) {
        // Arithmetic shifts floor negative coordinates, so every cell has one block.
        const int bx = c.x >> 6, by = c.y >> 6;
        if (last_.bits == nullptr || bx != last_.x || by != last_.y) [[unlikely]]
            SwitchTo(bx, by);
        return last_.bits[static_cast<unsigned>(c.x) & 63];
    }

    /// Makes block (bx, by) the last used. A fill that straddles two blocks goes back and forth
    /// between them, so the one used before is kept at hand too.
    [[gnu::noinline]] void SwitchTo(int bx, int by) {
        if (before_.bits != nullptr && before_.x == bx && before_.y == by) {
            std::swap(last_, before_);
            return;
        }
        before_ = last_;
        const std::int32_t index = FindOrAdd(bx, by);
        last_ = {blocks_[static_cast<std::size_t>(index)].bits.data(), index, bx, by};
        // Making a block may have moved every block's bits.
        if (before_.bits != nullptr)
            before_.bits = blocks_[static_cast<std::size_t>(before_.index)].bits.data();
    }

    [[nodiscard]] std::size_t Slot(int x, int y) const {
        const std::uint64_t key =
            (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
        return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> shift_);
    }
    int FindOrAdd(int x, int y) {
        if (slots_.empty()) slots_.assign(16, -1);
        for (std::size_t i = Slot(x, y);; i = (i + 1) & (slots_.size() - 1)) {
            const std::int32_t b = slots_[i];
            if (b < 0) {
                slots_[i] = static_cast<std::int32_t>(blocks_.size());
                blocks_.push_back({x, y});
                if (2 * blocks_.size() > slots_.size()) Grow();
                return Touched(static_cast<std::int32_t>(blocks_.size() - 1));
            }
            const Block& block = blocks_[static_cast<std::size_t>(b)];
            if (block.x == x && block.y == y) return Touched(b);
        }
    }
    int Touched(std::int32_t b) {
        Block& block = blocks_[static_cast<std::size_t>(b)];
        if (block.epoch != epoch_) {
            block.epoch = epoch_;
            touched_.push_back(b);
        }
        return b;
    }
    void Grow() {
        slots_.assign(slots_.size() * 2, -1);
        --shift_;
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            std::size_t i = Slot(blocks_[b].x, blocks_[b].y);
            while (slots_[i] >= 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = static_cast<std::int32_t>(b);
        }
    }

    // Plain vectors: the web build's standard library has no polymorphic allocators.
    std::vector<Block> blocks_;
    std::vector<std::int32_t> slots_;  // made on first use, so an unused set costs nothing
    std::vector<std::int32_t> touched_;
    std::uint32_t epoch_ = 0;
    int shift_ = 64 - 4;  // 16 slots
    /// A block at hand: its bits (null when none), index and coordinates. A block's bits move only
    /// when FindOrAdd makes a block.
    struct Recent {
        std::uint64_t* bits = nullptr;
        std::int32_t index = 0;
        int x = 0, y = 0;
    };
    Recent last_, before_;  // the last block used, and the one before it in this fill
};

/// A fill's working storage: the thread's kept set and queue while a fill uses them, or storage of
/// the fill's own when a fill is already running on this thread (a border test that fills). The
/// kept set is handed back empty: on a normal end by clearing the blocks the fill touched, after an
/// error by dropping it.
class FillScratch {
  public:
    FillScratch();
    ~FillScratch();
    FillScratch(const FillScratch&) = delete;
    FillScratch& operator=(const FillScratch&) = delete;

    CellSet& Set() { return *set_; }
    /// Room for the fill's queue; its contents are left from earlier fills.
    std::vector<Vector2Int>& Queue() { return *queue_; }
    std::vector<Vector2Int>& Open() { return *open_; }
    /// Marks the fill's normal end; its cells are the first `count` of the queue.
    void Done(std::size_t count);

  private:
    CellSet ownSet_;
    std::vector<Vector2Int> ownQueue_, ownOpen_;
    CellSet* set_;
    std::vector<Vector2Int>* queue_;
    std::vector<Vector2Int>* open_;
    bool kept_ = false;
    bool clean_ = false;
};

/// How far ahead of the cell tested lies the cell whose surroundings a border test with a Prefetch
/// member is asked to fetch.
constexpr std::size_t kPrefetchAhead = 8;

/// A queue written through a pointer, its place and size held in locals: the border test cannot
/// move them, and the compiler need not reload them after every call to it.
struct QueueCursor {
    std::vector<Vector2Int>& cells;
    Vector2Int* data = cells.data();
    std::size_t room = cells.size();
    std::size_t count = 0;

    /// Makes room for four more cells.
    void Reserve4() {
        if (room - count >= 4) return;
        cells.resize(room * 2);
        data = cells.data();
        room = cells.size();
    }
};

/// Appends the new edge neighbours of `c` to `found` when `expand` holds; a cell on the int limits
/// has a neighbour beyond them and is rejected, not wrapped.
[[gnu::always_inline]] inline void AppendNeighbours(CellSet& set, QueueCursor& found, Vector2Int c,
                                                    bool expand, const char* caller) {
    found.Reserve4();
    Vector2Int* out = found.data + found.count;
    if (!set.AppendNewNeighbours(c, out, expand)) [[unlikely]]
        Mathf::ThrowNotAnInt(caller);
    found.count = static_cast<std::size_t>(out - found.data);
}

/// Cells reached from `origin` over edge neighbours without expanding cells where `isBorder`
/// holds, in the order of discovery; the border cells reached are included once. Each cell is
/// tested once, in that order.
template <typename IsBorder>
std::vector<Vector2Int> FillIsland(Vector2Int origin, IsBorder& isBorder, const char* caller) {
    // A breadth-first fill over queues kept between fills. Border cells are reached but never
    // expanded, so a border origin gives just itself.
    FillScratch scratch;
    CellSet& set = scratch.Set();
    for (std::vector<Vector2Int>* q : {&scratch.Queue(), &scratch.Open()})
        if (q->size() < 32) q->resize(32);
    QueueCursor found{scratch.Queue()};
    found.data[found.count++] = origin;
    set.Insert(origin);
    if constexpr (requires { isBorder.Prefetch(origin); }) {
        // A test that reads memory far apart (pixel rows) tests each cell on its turn and is asked
        // to fetch around a cell a few places further on, so that the reads of its neighbours have
        // arrived when their turns come. Border cells go through the same steps adding nothing:
        // whether a cell is border follows the picture, so a branch on it would be mispredicted.
        for (std::size_t head = 0; head < found.count; ++head) {
            const Vector2Int c = found.data[head];
            isBorder.Prefetch(found.data[std::min(head + kPrefetchAhead, found.count - 1)]);
            AppendNeighbours(set, found, c, !isBorder(c), caller);
        }
    } else {
        // Others test cells as they are found, which is the order of their turns; the cells to
        // expand wait in a second queue, so border cells cost only their test.
        QueueCursor open{scratch.Open()};
        open.data[0] = origin;
        open.count += isBorder(origin) ? 0 : 1;
        for (std::size_t head = 0; head < open.count; ++head) {
            const std::size_t before = found.count;
            AppendNeighbours(set, found, open.data[head], true, caller);
            open.Reserve4();
            for (std::size_t i = before; i < found.count; ++i) {
                open.data[open.count] = found.data[i];
                open.count += isBorder(found.data[i]) ? 0 : 1;
            }
        }
    }
    const auto end = found.cells.begin() + static_cast<std::ptrdiff_t>(found.count);
    std::vector<Vector2Int> result(found.cells.begin(), end);
    scratch.Done(found.count);
    return result;
}

}  // namespace KorvelUtils::IslandFillDetail
