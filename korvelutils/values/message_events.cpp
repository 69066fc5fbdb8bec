/*
 * Relays lifecycle hooks to events: Send offers the hook to every labelled entry, and hooks that
 * carry a value then pass it to their data event.
 */
#include "korvelutils/values/message_events.hpp"

namespace KorvelUtils {

void MessageEvents::Send(MessageType type) const {
    // The size is read again at each step, so entries appended by a listener are reached in the
    // same pass.
    for (std::size_t i = 0; i < voidEvents.size(); ++i) voidEvents[i].TryInvoke(type);
}

void MessageEvents::OnFrameTick(float dt) {
    Send(MessageType::Update);
    dataEvents.onUpdateDeltaTime.Invoke(dt);
}

void MessageEvents::OnPhysicsTick(float step) {
    Send(MessageType::FixedUpdate);
    dataEvents.onFixedUpdateDeltaTime.Invoke(step);
}

void MessageEvents::OnApplicationFocus(bool focused) {
    Send(MessageType::ApplicationFocus);
    dataEvents.onApplicationFocus.Invoke(focused);
}

void MessageEvents::OnApplicationPause(bool paused) {
    Send(MessageType::ApplicationPause);
    dataEvents.onApplicationPause.Invoke(paused);
}

}  // namespace KorvelUtils
