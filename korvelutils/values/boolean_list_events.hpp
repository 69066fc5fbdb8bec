#pragma once
#include <string_view>
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// A list of flags that reports when all or any of them are true or false.
class BooleanListEvents : public Component {
  public:
    std::vector<bool> valueList;
    GameEvent<> onAllTrue;
    GameEvent<> onAllFalse;
    GameEvent<> onAnyTrue;
    GameEvent<> onAnyFalse;

    /// Stores `value` at a valid `index` and runs the trigger check; an invalid index does nothing.
    void SetValue(int index, bool value);
    void SetTrue(int index) { SetValue(index, true); }
    void SetFalse(int index) { SetValue(index, false); }
    /// Replaces the list; raises nothing.
    void SetValueList(std::vector<bool> newValueList) { valueList = std::move(newValueList); }

    [[nodiscard]] std::string_view TypeName() const override { return "BooleanListEvents"; }

  private:
    /// Each of all-true, all-false, any-true, any-false independently; an empty list is both "all".
    void CheckTriggers() const;
};

}  // namespace KorvelUtils
