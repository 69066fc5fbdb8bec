#include "content/autoplay/players.hpp"

std::unique_ptr<ScenePlayer> MakeSneezeMaskPlayer() { return nullptr; }
