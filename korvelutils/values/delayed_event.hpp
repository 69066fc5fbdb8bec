#pragma once
#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// Invokes its event once, `delay` seconds after each StartCounting.
class DelayedEvent : public Component {
  public:
    bool startCounting = false;
    float delay = 1;
    GameEvent<> action;

    /// Arranges one more invocation `delay` seconds from now; nothing cancels it.
    void StartCounting();
    void OnFirstFrame() override {
        if (startCounting) StartCounting();
    }
};

}  // namespace KorvelUtils
