#include "game/shell/best_score.hpp"

#include "game/shell/save_manager.hpp"
#include "game/shell/save_merge.hpp"

namespace BestScore {

std::string Key(const std::string& game) { return KorvelUtils::SaveMerge::kBestPrefix + game; }

std::optional<int> Get(const std::string& game) {
    auto it = KorvelUtils::SaveManager::intValues.find(Key(game));
    if (it == KorvelUtils::SaveManager::intValues.end() || it->second.empty()) return std::nullopt;
    // A hand-edited or foreign save may hold anything; only a score a round can give is a record.
    if (!KorvelUtils::SaveMerge::IsPlausibleBest(it->second.front())) return std::nullopt;
    return it->second.front();
}

bool Submit(const std::string& game, int score) {
    if (!KorvelUtils::SaveMerge::IsPlausibleBest(score)) return false;
    auto best = Get(game);
    if (best && *best >= score) return false;
    KorvelUtils::SaveManager::intValues[Key(game)] = {score};
    KorvelUtils::SaveManager::SaveValues();
    // Saving merges in what another run of the game saved meanwhile, which may be higher still.
    return Get(game) == score;
}

}  // namespace BestScore
