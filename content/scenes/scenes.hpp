#pragma once
// Scene builders, one per scene of the build list.
#include <string>

namespace Scenes {
void BuildSplash();
void BuildMainMenu();
void BuildPhaseMenu();
void BuildHandWashing();
void BuildSneezeMask();
void BuildDistancing();
/// A mini-game scene that is not built yet: a title and a way back.
void BuildPlaceholder(const std::string& title);
}  // namespace Scenes
