#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

class GameObject;

/// The main menu's play and credits buttons.
class MainMenu : public Component {
  public:
    int offset = 1;
    Ref<GameObject> infoOverlay;

    /// Loads, without fade, the active scene's build index plus `offset`.
    void PlayGame();
    void ShowCredits();
    void HideCredits();
};
