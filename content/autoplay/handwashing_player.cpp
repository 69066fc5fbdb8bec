#include "content/autoplay/players.hpp"

std::unique_ptr<ScenePlayer> MakeHandWashingPlayer() { return nullptr; }
