#pragma once
// Mask: the worn-mask picture on a person. It steps through its animation states, one every
// stateChangeDelay seconds, and when the cycle comes back to the first state it switches its object
// off and raises onDeactivated (the end of the mask's wear).
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

class Mask : public Component {
  public:
    /// Seconds spent in each state.
    float stateChangeDelay = 3;
    /// Seconds spent in the current state so far.
    float elapsed = 0;
    Ref<Animator> animator;
    /// One trigger per state, in state order; must not be empty.
    std::vector<std::string> animatorTriggerNames;
    /// Raised after the object has switched itself off.
    GameEvent<> onDeactivated;
    /// Index of the current state.
    int state = 0;

    [[nodiscard]] std::string_view TypeName() const override { return "Mask"; }
    void OnFrameTick(float dt) override;
};
