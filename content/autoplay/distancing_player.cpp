#include "content/autoplay/players.hpp"

std::unique_ptr<ScenePlayer> MakeDistancingPlayer() { return nullptr; }
