#pragma once
// TransitionAnimation<T>: a value that rests at one of a list of states (the state is the index)
// and travels to another along an easing curve at a speed in value units per second, so a long way
// takes longer than a short one. The concrete records (transition_animations.hpp) give the value
// type's distance and blend; the journey logic is written once here.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_curve.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// A value that rests at one of a list of states (the state is the index) and travels to another along an
/// easing curve at a speed in value units per second, so a long way takes longer than a short one.
template <typename T>
struct TransitionAnimation {
    using ValueType = T;
    using Distance = std::function<float(T, T)>;
    using Blend = std::function<T(T, T, float)>;

    /// The value of each state.
    std::vector<T> stateValues;
    /// The state the value rests at, or the one the current journey started from.
    int curState = 0;
    /// Value units per second.
    float transitionSpeed = 1;
    /// Maps the journey's progress 0..1 to the blend factor; needed once a journey starts.
    std::optional<AnimationCurve> transitionCurve;
    Distance distFunc;
    Blend lerpValueFunc;
    /// Raised with the new state when a journey ends.
    IntegerEvent enteredState;
    /// The state being travelled to; any index outside stateValues means no journey.
    int nextState = -1;
    /// Progress of the journey, 0 to 1.
    float timer = 0;
    /// Where the current journey started.
    T startingValue{};

    TransitionAnimation(Distance distance, Blend blend)
        : distFunc(std::move(distance)), lerpValueFunc(std::move(blend)) {}

    [[nodiscard]] bool IsValidState(int i) const {
        return i >= 0 && i < static_cast<int>(stateValues.size());
    }

    /// Call once before the first Update: the value starts at the current state's value.
    void Start() { startingValue = StateValue(curState); }

    /// The resting state's value, or the blend along the journey by curve(timer).
    [[nodiscard]] T CurrentValue() const {
        if (!IsValidState(nextState)) return StateValue(curState);
        return lerpValueFunc(startingValue, StateValue(nextState), Curve().Evaluate(timer));
    }

    /// Advances a journey by `deltaTime` seconds; on arrival the state changes before enteredState
    /// is raised, so a listener may request the next journey at once.
    void Update(float deltaTime) {
        if (nextState == curState || !IsValidState(nextState)) return;
        const float distance = distFunc(startingValue, StateValue(nextState));
        // A journey of no length is over at once, even on a step of no time (0 / 0 would stall it).
        timer = distance > 0 ? timer + transitionSpeed * deltaTime / distance : 1.0f;
        if (timer >= 1) {
            timer = 1;
            startingValue = CurrentValue();
            curState = nextState;
            nextState = -1;
            enteredState.Invoke(curState);
        }
    }

    /// Starts a journey to `stateToGo`. During a journey a new destination restarts it from the
    /// value reached so far, and the old destination becomes the current state. Invalid indices,
    /// the resting state and the state already travelled to are ignored.
    void GoToState(int stateToGo) {
        if (!IsValidState(stateToGo)) return;
        if (!IsValidState(nextState)) {
            if (stateToGo == curState) return;
        } else {
            if (stateToGo == nextState) return;
            startingValue = CurrentValue();
            curState = nextState;
        }
        nextState = stateToGo;
        timer = 0;
    }

  private:
    [[nodiscard]] const T& StateValue(int i) const {
        if (!IsValidState(i))
            throw std::out_of_range("TransitionAnimation: state " + std::to_string(i) + " is outside the " +
                                    std::to_string(stateValues.size()) + " state values");
        return stateValues[static_cast<std::size_t>(i)];
    }
    [[nodiscard]] const AnimationCurve& Curve() const {
        if (!transitionCurve) throw std::invalid_argument("TransitionAnimation: transitionCurve is not set");
        return *transitionCurve;
    }
};

}  // namespace KorvelUtils
