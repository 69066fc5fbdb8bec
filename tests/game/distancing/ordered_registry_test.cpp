// The pairs' registry: joining order kept through removals and compaction, O(1) removal of any
// member, and indexed reads.
#include "game/distancing/ordered_registry.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Item {
    int id = 0;
    std::size_t slot = 0;
};

std::vector<int> Ids(const OrderedRegistry<Item>& r) {
    std::vector<int> out;
    for (Item* i : r) out.push_back(i->id);
    return out;
}

TEST(OrderedRegistryTest, RemovalsKeepTheJoiningOrderThroughCompaction) {
    std::vector<Item> items(100);
    OrderedRegistry<Item> r;
    for (int i = 0; i < 100; ++i) {
        items[static_cast<std::size_t>(i)].id = i;
        r.Add(&items[static_cast<std::size_t>(i)], &Item::slot);
    }
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i)
        if (i % 3 == 0)
            r.Remove(&items[static_cast<std::size_t>(i)], &Item::slot);
        else
            expected.push_back(i);
    EXPECT_EQ(Ids(r), expected);
    EXPECT_EQ(r.size(), expected.size());
    EXPECT_EQ(r.at(0)->id, 1);
    EXPECT_EQ(r.at(2)->id, 4);
    r.Remove(&items[0], &Item::slot);  // not listed any more: ignored
    EXPECT_EQ(r.size(), expected.size());

    // Oldest first, as a scene unload goes: every removal is still found after compactions.
    for (int id : expected) r.Remove(&items[static_cast<std::size_t>(id)], &Item::slot);
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(r.begin(), r.end());
    r.Add(&items[7], &Item::slot);
    EXPECT_EQ(Ids(r), std::vector<int>{7});
    EXPECT_THROW((void)r.at(1), std::out_of_range);
}

}  // namespace
