#pragma once
// The mini-games, one row each: everything the build list, the mini-game choice, the built-in
// players and the report need to know about one. Adding a mini-game is a folder, a scene and a row.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.hpp"

class ScenePlayer;

namespace Content {

/// One tutorial page shown before the mini-game loads.
struct TutorialPage {
    const char* title;
    const char* text;
};

struct MiniGame {
    /// The scene's name in the build list.
    const char* scene;
    /// Builds the scene.
    void (*build)();
    /// Its key in the report's scores and in the kept best scores ("handwashing").
    const char* reportKey;
    /// Its card in the mini-game choice: button name, caption, picture and colour.
    const char* button;
    const char* caption;
    const char* picture;
    Color color;
    /// Pages shown before it loads; the last page's button starts it.
    std::vector<TutorialPage> tutorial;
    /// The button on its results that leads back to the mini-game choice.
    const char* leaveButton;
    /// Its built-in players: one that reacts at once, one at a person's pace.
    std::unique_ptr<ScenePlayer> (*perfectPlayer)();
    std::unique_ptr<ScenePlayer> (*humanPlayer)();
};

/// Build index of the first mini-game; the splash and the two menus come before.
inline constexpr int kFirstMiniGameIndex = 3;

/// Every mini-game, in build-list and choice order.
std::span<const MiniGame> MiniGames();
/// The row of the mini-game whose scene is `sceneName`, if any.
const MiniGame* FindMiniGame(const std::string& sceneName);
/// The build index of a row of MiniGames().
int SceneIndexOf(const MiniGame& game);

}  // namespace Content
