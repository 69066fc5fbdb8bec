/*
 * Merges two saves against their common base, one dictionary at a time and key by key. MergeMap
 * settles which keys survive, and Pick chooses one of two whole lists when both sides have the
 * key, so lists are never mixed.
 */
#include "game/shell/save_merge.hpp"

namespace KorvelUtils::SaveMerge {

namespace {

bool IsBestKey(const std::string& key) { return key.compare(0, kBestPrefix.size(), kBestPrefix) == 0; }

/// The best score a list holds, or -1 when it holds none that is plausible.
int BestOf(const std::vector<int>& list) {
    return !list.empty() && IsPlausibleBest(list.front()) ? list.front() : -1;
}

template <typename List>
List Pick(const std::string&, const List* base, const List& disk, const List& mine) {
    // With base {5} and mine {5}, a disk list {8} wins; with mine {6}, mine wins.
    return base && *base == mine ? disk : mine;
}

// Chosen over the template for int lists. It has to be declared before MergeMap to be found there.
std::vector<int> Pick(const std::string& key, const std::vector<int>* base, const std::vector<int>& disk,
                      const std::vector<int>& mine) {
    // The base plays no part: disk {120} beats mine {90}. On a tie, or with no plausible score on
    // either side, mine stays.
    if (IsBestKey(key)) return BestOf(disk) > BestOf(mine) ? disk : mine;
    return base && *base == mine ? disk : mine;
}

// A key in base and disk but not in mine was removed here and stays out.
template <typename Map>
Map MergeMap(const Map& base, const Map& disk, const Map& mine) {
    Map out;
    // Added by another run since this one last looked.
    for (const auto& [key, list] : disk)
        if (!mine.count(key) && !base.count(key)) out.emplace(key, list);
    for (const auto& [key, list] : mine) {
        const auto b = base.find(key);
        const auto* baseList = b == base.end() ? nullptr : &b->second;
        const auto d = disk.find(key);
        if (d != disk.end()) {
            out.emplace(key, Pick(key, baseList, d->second, list));
        } else if (!baseList || *baseList != list) {
            out.emplace(key, list);  // new here, or changed here after another run removed it
        }
    }
    return out;
}

}  // namespace

SavingObject Merge(const SavingObject& base, const SavingObject& disk, const SavingObject& mine) {
    return {MergeMap(base.intValues, disk.intValues, mine.intValues),
            MergeMap(base.floatValues, disk.floatValues, mine.floatValues),
            MergeMap(base.doubleValues, disk.doubleValues, mine.doubleValues),
            MergeMap(base.boolValues, disk.boolValues, mine.boolValues),
            MergeMap(base.stringValues, disk.stringValues, mine.stringValues)};
}

}  // namespace KorvelUtils::SaveMerge
