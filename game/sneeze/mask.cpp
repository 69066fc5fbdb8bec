/*
 * Accumulates frame time and moves the animation on by one state whenever the delay is exceeded.
 */
#include "game/sneeze/mask.hpp"

#include <stdexcept>

#include "engine/scene/game_object.hpp"

void Mask::OnFrameTick(float dt) {
    elapsed += dt;
    if (!(elapsed > stateChangeDelay)) return;
    if (animatorTriggerNames.empty())
        throw std::out_of_range("Mask: animatorTriggerNames is empty; a worn mask needs at least one state");
    elapsed = 0;  // the surplus of this frame is dropped
    state = (state + 1) % static_cast<int>(animatorTriggerNames.size());
    animator->SetTrigger(animatorTriggerNames[static_cast<std::size_t>(state)]);
    // With three triggers the states run 1, 2, 0. Both elapsed and state are 0 here, so a
    // reactivated mask starts a full cycle.
    if (state == 0) {
        GetGameObject().SetActive(false);
        onDeactivated.Invoke();
    }
}
