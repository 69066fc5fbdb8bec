#pragma once
// SteppedSim: the clock choice shared by the simulator components. It steps on every frame tick
// with the frame's delta time, or with useFixedUpdate on every physics tick with the fixed step.
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// The clock choice shared by the simulator components.
class SteppedSim : public Component {
  public:
    /// False: steps on every frame tick; true: on every physics tick.
    bool useFixedUpdate = false;

    void OnFrameTick(float dt) override {
        if (!useFixedUpdate) Step(dt);
    }
    void OnPhysicsTick(float step) override {
        if (useFixedUpdate) Step(step);
    }

  protected:
    /// Steps the record by `deltaTime` seconds, then reports its value.
    virtual void Step(float deltaTime) = 0;
};

}  // namespace KorvelUtils
