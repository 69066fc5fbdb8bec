#pragma once
#include <string_view>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// Routes a boolean to one of two events.
class BooleanEventBranch : public Component {
  public:
    GameEvent<> OnTrue;
    GameEvent<> OnFalse;

    /// Raises OnTrue when `value` is true, else OnFalse.
    void Invoke(bool value) const { (value ? OnTrue : OnFalse).Invoke(); }

    [[nodiscard]] std::string_view TypeName() const override { return "BooleanEventBranch"; }
};

}  // namespace KorvelUtils
