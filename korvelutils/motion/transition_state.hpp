#pragma once
// TransitionState: a component that steps one transition record every frame and reports its value
// on every frame, also while it rests. ColorState, FloatState and Vector3State are its named forms,
// each with its own event.
#include "engine/scene/component.hpp"
#include "korvelutils/motion/transition_animations.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// A component that steps one transition record every frame and reports its value on every frame, also while
/// it rests.
template <typename A>
class TransitionState : public Component {
  public:
    using ValueType = typename A::ValueType;

    A transitionAnimation;

    /// Asks the record for a journey to state `value`.
    void GoToState(int value) { transitionAnimation.GoToState(value); }

    void OnFirstFrame() override { transitionAnimation.Start(); }
    void OnFrameTick(float dt) override {
        transitionAnimation.Update(dt);
        Report(transitionAnimation.CurrentValue());
    }

  protected:
    virtual void Report(ValueType value) = 0;
};

/// A TransitionState of colours, reported through setColor.
class ColorState final : public TransitionState<ColorTransitionAnimation> {
  public:
    ColorEvent setColor;

  protected:
    void Report(Color value) override { setColor.Invoke(value); }
};

/// A TransitionState of numbers, reported through setFloat.
class FloatState final : public TransitionState<FloatTransitionAnimation> {
  public:
    FloatEvent setFloat;

  protected:
    void Report(float value) override { setFloat.Invoke(value); }
};

/// A TransitionState of 3D vectors, reported through setVector3.
class Vector3State final : public TransitionState<Vector3TransitionAnimation> {
  public:
    Vector3Event setVector3;

  protected:
    void Report(Vector3 value) override { setVector3.Invoke(value); }
};

}  // namespace KorvelUtils
