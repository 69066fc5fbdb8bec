/*
 * Run is a static coroutine taking its arguments by value, so the callback and delay live in the
 * coroutine's own frame through the wait. An empty callback is skipped.
 */
#include "korvelutils/values/delayed_action.hpp"

#include "engine/scene/engine.hpp"

namespace KorvelUtils {

Routine DelayedAction::Run(std::function<void()> action, float delay) {
    co_await WaitSeconds{delay};
    if (action) action();
}

std::shared_ptr<DelayedAction> DelayedAction::DoAfter(std::function<void()> action, float delay) {
    auto d = std::make_shared<DelayedAction>(std::move(action), delay);
    Engine::Current().StartRoutine(nullptr, d->Start());
    return d;
}

}  // namespace KorvelUtils
