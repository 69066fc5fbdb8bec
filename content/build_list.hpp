#pragma once
// The game's build list: index 0 splash, 1 "MenuScene", 2 "MenuScene2", then the mini-games in the
// order of their table (3 hand washing, 4 sneeze and mask, 5 distancing).
#include <vector>

#include "engine/scene/engine.hpp"

namespace Content {
std::vector<SceneEntry> BuildList();
/// The mini-games' scene names, for their table, tests and reports.
inline constexpr const char* kHandWashingScene = "HandWashing";
inline constexpr const char* kSneezeScene = "SneezeMask";
inline constexpr const char* kDistancingScene = "Distancing";
}  // namespace Content
