#pragma once
// Controller: the difficulty of the sneeze-and-mask game and its end. It lowers the people's
// class-wide delay multiplier step by step and raises endOfGame while the infection has spread.
#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"

class Controller : public Component {
  public:
    /// Factor applied to SneezerAction::delayMultiplyer by each MakeGameHarder.
    float delayMultiplierStep = 0.9f;
    /// Raised on every frame while more people are infected than the spawner tolerates.
    GameEvent<> endOfGame;

    [[nodiscard]] std::string_view TypeName() const override { return "Controller"; }

    /// Shortens every person's sneeze delays and preparation times from their next draw on.
    void MakeGameHarder();
    void FoceEndGame() { endOfGame.Invoke(); }

    void OnCreate() override;
    void OnFrameTick(float dt) override;
};
