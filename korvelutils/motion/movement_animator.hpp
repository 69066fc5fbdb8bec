#pragma once
// MovementAnimator: plays a queue of movements on a list of targets by its own clock, one after
// another. Each movement's position offsets start from where the targets stood when it began, so
// consecutive movements chain; its rotation and scale are set outright.
#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "korvelutils/motion/transform_curves.hpp"

namespace KorvelUtils {

/// Plays a queue of movements on a list of targets by its own clock, one after another.
class MovementAnimator : public Component {
  public:
    /// A posed object and how strongly the movement acts on it.
    struct Target {
        Ref<Transform> transform;
        float intensity = 1;
    };

    /// One movement of the queue: curves over a duration, applied to a target.
    struct Movement : TransformCurves {
        /// Poses `target` at `time` seconds in: position offset added (times intensity) to where it
        /// stands, rotation and scale (times intensity) set outright.
        void InterpolateMovement(const Target& target, float time) const;
        /// Moves by `delta` in a straight line over `duration` seconds.
        [[nodiscard]] static Movement TranslationLinear(Vector3 delta, float duration);
    };

    /// Consumed from the front.
    std::deque<Movement> movementQueue;
    /// False: plays on the frame tick; true: on the physics tick.
    bool animateOnFixedUpdate = false;
    /// Multiplies the elapsed time.
    float animationSpeed = 1;
    std::vector<Target> targetList;
    std::optional<Movement> currentMovement;
    /// The targets' local positions when the current movement began.
    std::vector<Vector3> startingPositions;
    /// Seconds into the current movement.
    float timer = 0;

    /// Starts the next queued movement when none is playing, then advances and poses the targets.
    void UpdateAnimation(float elapsed);

    void OnFrameTick(float dt) override {
        if (!animateOnFixedUpdate) UpdateAnimation(dt);
    }
    void OnPhysicsTick(float step) override {
        if (animateOnFixedUpdate) UpdateAnimation(step);
    }
};

}  // namespace KorvelUtils
