#pragma once
// Merging saves: when two runs of the game share a data folder, each one's save is merged with what
// the other wrote meanwhile, so that neither loses the other's records.
#include <string>

#include "game/shell/save_codec.hpp"

namespace KorvelUtils::SaveMerge {

/// Int lists under keys that start with this hold best scores: a merge keeps the higher one.
inline const std::string kBestPrefix = "best.";
/// The highest score taken for a record; a best score outside 0..this read from a file is no record.
inline constexpr int kMaxBest = 9'999'999;
[[nodiscard]] constexpr bool IsPlausibleBest(int score) noexcept { return score >= 0 && score <= kMaxBest; }

/// What a writer saves: `base` is the file as this writer last read or wrote it, `disk` the file now
/// and `mine` the writer's state. A key the writer added, changed or removed since `base` takes the
/// writer's side; any other key takes the file's, so another run's additions, changes and removals
/// stay. A best score keeps the higher plausible value of the two sides.
SavingObject Merge(const SavingObject& base, const SavingObject& disk, const SavingObject& mine);

}  // namespace KorvelUtils::SaveMerge
