/*
 * Drains the input queue, hands focus, pause and quit events to the current engine, then lets F1
 * toggle the gizmos.
 */
#include "engine/input/input_module.hpp"

#include "engine/input/input.hpp"
#include "engine/render/gizmos.hpp"
#include "engine/scene/engine.hpp"

void InputModule::Poll() {
    Engine& e = Engine::Current();
    for (const InputEvent& ev : Input::BeginFrame()) {
        switch (ev.type) {
            case InputEvent::Type::Focus:
                e.SendApplicationFocus(ev.flag);
                break;
            case InputEvent::Type::Pause:
                e.SendApplicationPause(ev.flag);
                break;
            case InputEvent::Type::Quit:
                e.RequestQuit();
                break;
            default:
                break;
        }
    }
    // Needs the keys BeginFrame has just filled in; two F1 events in one frame toggle once.
    if (Input::GetKeyDown(Key::F1)) Gizmos::SetEnabled(!Gizmos::Enabled());
}
