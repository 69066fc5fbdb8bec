#pragma once
// The mini-games' built-in players, one per scene; each plays through the injected pointer.
#include <memory>

#include "content/autoplay/autoplay.hpp"

std::unique_ptr<ScenePlayer> MakeHandWashingPlayer();
std::unique_ptr<ScenePlayer> MakeSneezeMaskPlayer();
std::unique_ptr<ScenePlayer> MakeDistancingPlayer();
