#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

class GameObject;

/// Fade-covered scene loads for buttons and events.
class Scene_Manager : public Component {
  public:
    /// The overlay object carrying FadeMGMT, an image and an animator.
    Ref<GameObject> loadFade;

    void Load_level(int sceneIndex);
    /// Loads the active scene's build index plus `offset`.
    void LoadSceneRelative(int offset);

  private:
    void FadeTo(int target);
};
