#include "korvelutils/values/delayed_event.hpp"

#include "engine/scene/object.hpp"
#include "korvelutils/values/delayed_action.hpp"

namespace KorvelUtils {

void DelayedEvent::StartCounting() {
    // The event lives in this component: once it is destroyed there is nothing left to invoke.
    DelayedAction::DoAfter(
        [self = Ref<DelayedEvent>(this)] {
            if (DelayedEvent* e = self.Get()) e->action.Invoke();
        },
        delay);
}

}  // namespace KorvelUtils
