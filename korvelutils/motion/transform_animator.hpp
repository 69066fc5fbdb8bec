#pragma once
// TransformAnimator: poses its object's local position, rotation and scale by the curves of an
// Animation at the given progress, on top of a base pose that the rebase operations can move.
#include "engine/core/game_event.hpp"
#include "engine/core/quaternion.hpp"
#include "korvelutils/motion/progress_animator.hpp"
#include "korvelutils/motion/transform_curves.hpp"
#include "korvelutils/values/value_sequence.hpp"

namespace KorvelUtils {

/// Poses its object's local position, rotation and scale by the curves of an Animation at the given progress,
/// on top of a base pose that the rebase operations can move.
class TransformAnimator : public ProgressAnimator {
  public:
    /// Curves over the normalised time: position offsets in local units, rotation angles in
    /// degrees, scale factors.
    struct Animation : TransformCurves {
        Animation() { duration = 1; }

        /// Position offset `time` seconds in.
        [[nodiscard]] Vector3 GetPositionAt(float time) const { return PositionAtFraction(time / duration); }
        /// Euler angles in degrees `time` seconds in.
        [[nodiscard]] Vector3 GetRotationAt(float time) const { return RotationAtFraction(time / duration); }
        /// Scale factors `time` seconds in.
        [[nodiscard]] Vector3 GetScaleAt(float time) const { return ScaleAtFraction(time / duration); }
        [[nodiscard]] bool IsEmpty() const { return duration <= 0; }

        /// Moves by `delta` in a straight line over `duration` seconds; rotation and scale free.
        [[nodiscard]] static Animation TranslationLinear(Vector3 delta, float duration);
        /// An animation of duration 0.
        [[nodiscard]] static Animation Empty();
    };

    Vector3 basePosition{0, 0, 0};
    /// Euler angles in degrees.
    Vector3 baseRotation{0, 0, 0};
    Vector3 baseScale{1, 1, 1};
    Animation currentAnimation;

    [[nodiscard]] Quaternion BaseRotation() const { return Quaternion::Euler(baseRotation); }
    void SetBaseRotation(Quaternion q) { baseRotation = q.eulerAngles(); }
    /// The progress in seconds.
    [[nodiscard]] float ProgressAsValue() const;
    /// The progress as a fraction of the duration.
    [[nodiscard]] float ProgressAsPercentage() const;

    /// Makes the pose at fraction `percentageProgress` the new base, then applies the animation
    /// again on top of it with the unchanged progress.
    void RebaseAt(float percentageProgress);
    void RebaseNow() { RebaseAt(ProgressAsPercentage()); }
    void RebaseAtEnd() { RebaseAt(1); }

    /// Unlike the other animators it leaves the object alone until it is first driven.
    void OnFirstFrame() override {}

  protected:
    void ApplyPose() override;
};

using TransformAnimatorAnimationEvent = GameEvent<TransformAnimator::Animation>;

class TransformAnimatorAnimationSequence final
    : public ValueSequence<TransformAnimator::Animation, TransformAnimatorAnimationEvent> {};

}  // namespace KorvelUtils
