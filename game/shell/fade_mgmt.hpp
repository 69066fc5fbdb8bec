#pragma once
#include "engine/anim/animator.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

/// The full-screen fade overlay: fades in, waits for its image to be fully opaque, then loads.
class FadeMGMT : public Component {
  public:
    /// Must have a boolean parameter named "Fade".
    Ref<Animator> anim;

    /// Starts the fade-covered load of `sceneIndex` and returns at once.
    void LoadScene(int sceneIndex);
    /// Hides the overlay (an animation event of the overlay calls it).
    void DisableScrim();

  private:
    Routine LoadAsynchronously(int sceneIndex);
};
