// The slab pool: objects of one size made in a row lie side by side, a freed slot is taken by the
// next object of its size, sizes keep apart, and large sizes go to the heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/slab_pool.hpp"

namespace {

// Sizes no engine class has, so that other tests' objects do not share their slabs.
constexpr std::size_t kOdd = 1000;
constexpr std::size_t kOther = 936;

std::uintptr_t At(void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(SlabPoolTest, ObjectsMadeInARowLieSideBySideAndFreedSlotsAreTakenAgain) {
    if (!SlabPool::Pooled()) GTEST_SKIP() << "every object has its own heap block here";
    std::vector<void*> made;
    for (int i = 0; i < 40; ++i) made.push_back(SlabPool::Allocate(kOdd));
    EXPECT_EQ(SlabPool::LiveCount(kOdd), 40u);
    int sideBySide = 0;
    for (std::size_t i = 1; i < made.size(); ++i) {
        EXPECT_EQ(At(made[i]) % 16, 0u);
        sideBySide += At(made[i]) - At(made[i - 1]) == 1008;  // 1000 rounded up to 16
    }
    EXPECT_GE(sideBySide, 35);  // a new slab may start elsewhere

    // Another size keeps to its own slabs; a freed slot goes to the next object of its own size.
    void* other = SlabPool::Allocate(kOther);
    SlabPool::Free(made[7], kOdd);
    void* again = SlabPool::Allocate(kOdd);
    EXPECT_EQ(again, made[7]);
    EXPECT_NE(other, made[7]);
    SlabPool::Free(other, kOther);
    for (void* p : made) SlabPool::Free(p, kOdd);
    EXPECT_EQ(SlabPool::LiveCount(kOdd), 0u);

    // Once the last one went, the size starts afresh and still works.
    void* fresh = SlabPool::Allocate(kOdd);
    EXPECT_EQ(SlabPool::LiveCount(kOdd), 1u);
    SlabPool::Free(fresh, kOdd);
}

TEST(SlabPoolTest, EverySizeGivesUsableAlignedMemory) {
    for (std::size_t size : {std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{200},
                             SlabPool::kLargest, SlabPool::kLargest + 1, std::size_t{100000}}) {
        SCOPED_TRACE(size);
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 3; ++i) {
            auto* p = static_cast<unsigned char*>(SlabPool::Allocate(size));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(At(p) % 16, 0u);
            for (std::size_t k = 0; k < size; ++k) p[k] = static_cast<unsigned char>(i);
            blocks.push_back(p);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(blocks[i][0], i);  // no two blocks overlap
            EXPECT_EQ(blocks[i][size - 1], i);
        }
        for (unsigned char* p : blocks) SlabPool::Free(p, size);
    }
}

TEST(SlabPoolTest, AllocatorServesSharedCells) {
    struct Cell {
        int value;
    };
    std::weak_ptr<Cell> watch;
    {
        auto cell = std::allocate_shared<Cell>(SlabPool::Allocator<Cell>{}, Cell{7});
        watch = cell;
        EXPECT_EQ(cell->value, 7);
        SlabPool::SmallList<int> few(3, 5);                        // a short list: from the pool
        std::vector<int, SlabPool::Allocator<int>> many(1000, 3);  // past the largest size: the heap
        few.push_back(6);
        EXPECT_EQ(few, (SlabPool::SmallList<int>{5, 5, 5, 6}));
        EXPECT_EQ(many[999], 3);
    }
    EXPECT_TRUE(watch.expired());
}

// Lanes and streams change only where objects lie: each lane, and each stream of a lane, is a row
// of its own, and a freed slot of either stream is taken again.
TEST(SlabPoolTest, LanesAndStreamsKeepTheirObjectsInRowsOfTheirOwn) {
    if (!SlabPool::Pooled()) GTEST_SKIP() << "every object has its own heap block here";
    const SlabPool::Lane lane = SlabPool::NewLane();
    std::vector<void*> shared, first, second;
    for (int i = 0; i < 40; ++i) {
        shared.push_back(SlabPool::Allocate(kOdd));
        first.push_back(SlabPool::Allocate(kOdd, lane));
        second.push_back(SlabPool::Allocate(kOdd, lane, SlabPool::Stream::Second));
    }
    EXPECT_EQ(SlabPool::LiveCount(kOdd, lane), 80u);
    for (const auto* row : {&shared, &first, &second}) {
        int sideBySide = 0;
        for (std::size_t i = 1; i < row->size(); ++i) sideBySide += At((*row)[i]) - At((*row)[i - 1]) == 1008;
        EXPECT_GE(sideBySide, 35);
    }
    SlabPool::Free(second[3], kOdd, lane);
    EXPECT_EQ(SlabPool::Allocate(kOdd, lane), second[3]);  // the lane's freed slots serve both streams
    for (void* p : shared) SlabPool::Free(p, kOdd);
    for (const auto* row : {&first, &second})
        for (void* p : *row) SlabPool::Free(p, kOdd, lane);
    EXPECT_EQ(SlabPool::LiveCount(kOdd, lane), 0u);
}

}  // namespace
