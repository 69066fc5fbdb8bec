/*
 * Lists the splash and two menus at indices 0 to 2, then appends the mini-games in table order,
 * which SceneIndexOf relies on when counting from kFirstMiniGameIndex.
 */
#include "content/build_list.hpp"

#include "content/mini_games.hpp"
#include "content/scenes/scenes.hpp"
#include "game/shell/scene_names.hpp"

namespace Content {

std::vector<SceneEntry> BuildList() {
    std::vector<SceneEntry> list = {
        {SceneNames::kSplash, Scenes::BuildSplash},
        {SceneNames::kMainMenu, Scenes::BuildMainMenu},
        {SceneNames::kChoosePhase, Scenes::BuildPhaseMenu},
    };
    for (const MiniGame& g : MiniGames()) list.push_back({g.scene, g.build});
    return list;
}

}  // namespace Content
