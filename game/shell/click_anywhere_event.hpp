#pragma once
#include "engine/core/game_event.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// Raised on any release of the primary button, wherever it happens.
class ClickAnywhereEvent : public Component {
  public:
    GameEvent<> clickedAnywhere;
    void OnFrameTick(float) override {
        if (Input::GetMouseButtonUp(0)) clickedAnywhere.Invoke();
    }
};

}  // namespace KorvelUtils
