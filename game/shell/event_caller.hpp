#pragma once
#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"

/// Relays animation events of walking people to scene-configured events.
class EventCaller : public Component {
  public:
    GameEvent<> onInvoke;
    GameEvent<> walkSound;
    GameEvent<> idleSound;
    void Invoke() { onInvoke.Invoke(); }
    void WalkSound() { walkSound.Invoke(); }
    void IdleSound() { idleSound.Invoke(); }
};
