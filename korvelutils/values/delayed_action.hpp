#pragma once
#include <functional>
#include <memory>

#include "engine/scene/routine.hpp"

namespace KorvelUtils {

/// Runs a callback once, `delay` seconds after its routine starts.
class DelayedAction {
  public:
    float delay = 0;
    std::function<void()> action;

    DelayedAction(std::function<void()> a, float d) : delay(d), action(std::move(a)) {}
    /// A routine that waits `delay` seconds, then calls `action` once. It holds its own copies, so
    /// the object may go away meanwhile.
    [[nodiscard]] Routine Start() const { return Run(action, delay); }
    /// Starts the wait on the engine's own routine host (no component needed) and returns the object.
    /// The wait belongs to the current scene and ends with it.
    static std::shared_ptr<DelayedAction> DoAfter(std::function<void()> action, float delay);

  private:
    static Routine Run(std::function<void()> action, float delay);
};

}  // namespace KorvelUtils
