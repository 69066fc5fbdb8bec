#pragma once
// Scene builders, one per scene of the build list.
#include <cstddef>
#include <string>

class Button;
class Transform;
namespace Content {
struct MiniGame;
}

namespace Scenes {
void BuildSplash();
void BuildMainMenu();
void BuildPhaseMenu();
/// The mini-game choice's card for `game`, the `index`-th of `count` in a row: a button with its
/// caption and picture, and its best score below. Returns the button.
Button& ChoiceCard(Transform& root, const Content::MiniGame& game, std::size_t index, std::size_t count);
void BuildHandWashing();
void BuildSneezeMask();
void BuildDistancing();
/// A mini-game scene that is not built yet: a title and a way back.
void BuildPlaceholder(const std::string& title);
}  // namespace Scenes
