#include "game/shell/best_score.hpp"

#include "game/shell/save_manager.hpp"

namespace BestScore {

std::string Key(const std::string& game) { return "best." + game; }

std::optional<int> Get(const std::string& game) {
    auto it = KorvelUtils::SaveManager::intValues.find(Key(game));
    if (it == KorvelUtils::SaveManager::intValues.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
}

bool Submit(const std::string& game, int score) {
    auto best = Get(game);
    if (best && *best >= score) return false;
    KorvelUtils::SaveManager::intValues[Key(game)] = {score};
    KorvelUtils::SaveManager::SaveValues();
    return true;
}

}  // namespace BestScore
