#pragma once
#include "engine/scene/component.hpp"

/// In-game commands: restart, back to the main menu, back to the mini-game choice.
class Actions : public Component {
  public:
    void RestartGame();
    void BackToMenu();
    void BackToMenuChoosePhase();
};
