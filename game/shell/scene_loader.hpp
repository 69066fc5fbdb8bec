#pragma once
#include <string>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Immediate scene loads for buttons and events; reports the scene it was created in.
class SceneLoader : public Component {
  public:
    GameEvent<> onSceneLoaded;
    IntegerEvent onSceneIDLoaded;
    StringEvent onSceneNameLoaded;
    /// Outlives scene loads: a choice made in one scene is still there in the next.
    static inline int sceneToLoad = 0;
    static inline SceneLoader* instance = nullptr;

    void OnCreate() override;
    void OnDestroy() override;
    void SelectScene(int sceneIndex) { sceneToLoad = sceneIndex; }
    void LoadScene();
    void LoadScene(const std::string& sceneName);
    void LoadScene(int sceneID);
    void LoadSceneRelative(int offset);
    void QuitApplication();
};

}  // namespace KorvelUtils
