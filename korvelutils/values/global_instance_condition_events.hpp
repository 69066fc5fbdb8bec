#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "korvelutils/values/comparation_type.hpp"

namespace KorvelUtils {

/// Raises events while the number of registered GlobalInstances of a tag meets a goal.
class GlobalInstanceConditionEvents : public Component {
  public:
    /// Raises onReachedGoal when the count of live instances of a tag compares as asked with a goal.
    struct GoalCondition {
        std::string instanceType;
        int goalCount = 0;
        ComparationType comparationType = ComparationType::Equals;
        GameEvent<> onReachedGoal;
    };

    std::vector<GoalCondition> goalConditions;
    bool invokeOnUpdate = false;

    void OnFrameTick(float) override {
        if (invokeOnUpdate) InvokeConditionCheck();
    }
    /// For each condition in order, raises onReachedGoal when the tag's count (0 when it has none)
    /// compares with goalCount as comparationType says; on every check while it holds.
    void InvokeConditionCheck() const;

    [[nodiscard]] std::string_view TypeName() const override { return "GlobalInstanceConditionEvents"; }
};

}  // namespace KorvelUtils
