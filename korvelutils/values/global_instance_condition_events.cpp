#include "korvelutils/values/global_instance_condition_events.hpp"

#include "korvelutils/values/global_instance.hpp"

namespace KorvelUtils {

void GlobalInstanceConditionEvents::InvokeConditionCheck() const {
    // By index: a listener may add conditions while the list is walked.
    for (std::size_t i = 0; i < goalConditions.size(); ++i) {
        const GoalCondition& g = goalConditions[i];
        if (Satisfies(GlobalInstance::CountOfType(g.instanceType), g.goalCount, g.comparationType))
            g.onReachedGoal.Invoke();
    }
}

}  // namespace KorvelUtils
