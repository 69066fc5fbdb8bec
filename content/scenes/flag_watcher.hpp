#pragma once
// FlagWatcher: turns a state that game code keeps (a person is infected, wears a mask) into a look.
// Each frame it reads the state and raises onChanged when it differs from what it last showed;
// the first frame always raises it, so the look starts right.
#include <functional>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"

class FlagWatcher : public Component {
  public:
    std::function<bool()> condition;
    GameEvent<bool> onChanged;

    [[nodiscard]] std::string_view TypeName() const override { return "FlagWatcher"; }
    void OnFirstFrame() override;
    void OnFrameTick(float dt) override;

  private:
    bool shown_ = false;
};
