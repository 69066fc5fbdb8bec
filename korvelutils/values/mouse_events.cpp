#include "korvelutils/values/mouse_events.hpp"

#include "engine/input/input.hpp"

namespace KorvelUtils {

void MouseEvents::OnFrameTick(float) {
    const Vector3 position = Input::mousePosition();
    updatePosition.Invoke(position);
    // The entry is looked up for every event: a listener may change the list meanwhile.
    const auto raise = [&](std::size_t button, Vector3Event ButtonEvents::*event, bool happened) {
        if (happened && button < buttonEvents.size()) (buttonEvents[button].*event).Invoke(position);
    };
    for (int button = 0; button < 3; ++button) {
        const auto b = static_cast<std::size_t>(button);
        raise(b, &ButtonEvents::onButtonDown, Input::GetMouseButtonDown(button));
        raise(b, &ButtonEvents::onButton, Input::GetMouseButton(button));
        raise(b, &ButtonEvents::onButtonUp, Input::GetMouseButtonUp(button));
    }
}

}  // namespace KorvelUtils
