#pragma once
// SpringSim: steps one spring record on the frame or physics clock and reports its current value.
// Vector2SpringSim, Vector3SpringSim and QuaternionSpringSim are its named forms.
#include "korvelutils/motion/springs.hpp"
#include "korvelutils/motion/stepped_sim.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Steps one spring record on the frame or physics clock and reports its current value.
template <typename S, typename E>
class SpringSim : public SteppedSim {
  public:
    S springValue;
    E updateValue;

    /// Raises updateValue with the spring's current value.
    void SendEvent() { updateValue.Invoke(springValue.currentValue); }

    void OnFirstFrame() override { SendEvent(); }

  protected:
    void Step(float deltaTime) override {
        springValue.Update(deltaTime);
        SendEvent();
    }
};

class Vector2SpringSim final : public SpringSim<SpringVector2, Vector2Event> {};
class Vector3SpringSim final : public SpringSim<SpringVector3, Vector3Event> {};
class QuaternionSpringSim final : public SpringSim<SpringQuaternion, QuaternionEvent> {};

}  // namespace KorvelUtils
