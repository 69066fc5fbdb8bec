#pragma once
// Scene loading for game code: the active scene, loads by build index or by name at the end of
// the frame.
#include <string_view>

#include "engine/scene/engine.hpp"

/// Scene loading by build index or name, applied at the end of the frame.
class SceneManager {
  public:
    static Scene& GetActiveScene() { return Engine::Current().ActiveScene(); }
    static void LoadScene(int buildIndex) { Engine::Current().RequestLoad(buildIndex); }
    static void LoadScene(std::string_view name) { Engine::Current().RequestLoad(name); }
    static int sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().BuildList().size()); }
};
