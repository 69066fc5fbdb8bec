#pragma once
// The mini-games' built-in players, two per scene; each plays through the injected pointer. The
// perfect ones react at once; the human ones see only what is drawn, wait a reaction time before
// each action and do one thing at a time, at a child's finger speed.
#include <memory>

#include "content/autoplay/autoplay.hpp"

std::unique_ptr<ScenePlayer> MakeHandWashingPlayer();
std::unique_ptr<ScenePlayer> MakeSneezeMaskPlayer();
std::unique_ptr<ScenePlayer> MakeDistancingPlayer();

std::unique_ptr<ScenePlayer> MakeHumanHandWashingPlayer();
std::unique_ptr<ScenePlayer> MakeHumanSneezeMaskPlayer();
std::unique_ptr<ScenePlayer> MakeHumanDistancingPlayer();
