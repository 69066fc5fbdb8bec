#pragma once
// Keeps each mini-game's best score in the save store, so the mini-game choice can show it.
#include <optional>
#include <string>

namespace BestScore {
/// The save-store key of a mini-game's best score ("best.handwashing").
std::string Key(const std::string& game);
/// The best score kept for `game`, if any (a value outside 0..SaveMerge::kMaxBest is none).
std::optional<int> Get(const std::string& game);
/// Records `score` when it is a plausible score that beats the kept one, and saves. True when it is
/// a new best.
bool Submit(const std::string& game, int score);
}  // namespace BestScore
