#pragma once
// Scene builders, one per scene of the build list.
#include <cstddef>
#include <memory>
#include <string>

class Button;
class Sprite;
class Transform;
namespace Content {
struct MiniGame;
}

namespace Scenes {
void BuildSplash();
/// Rasterises the splash's first picture into the art library, where BuildSplash then finds it: a
/// page can do it in a task of its own, ahead of the one that loads the splash. Returns it.
std::shared_ptr<Sprite> PrepareSplash();
void BuildMainMenu();
void BuildPhaseMenu();
/// The mini-game choice's card for `game`, the `index`-th of `count` in a row: a button with its
/// caption and picture, and its best score below. Returns the button.
Button& ChoiceCard(Transform& root, const Content::MiniGame& game, std::size_t index, std::size_t count);
void BuildHandWashing();
void BuildSneezeMask();
void BuildDistancing();
}  // namespace Scenes
