#pragma once
// TransformCurves: a duration and nine channels (position, rotation and scale on each axis), each a
// flag and a curve over the normalised time 0..1. TransformAnimator::Animation and
// MovementAnimator::Movement are built on it.
#include "engine/anim/animation_curve.hpp"
#include "engine/core/vector.hpp"

namespace KorvelUtils {

/// A duration and nine channels (position, rotation and scale on each axis), each a flag and a curve over the
/// normalised time 0..1.
struct TransformCurves {
    /// Seconds.
    float duration = 0;
    bool controlPositionX = false;
    AnimationCurve positionXCurve;
    bool controlPositionY = false;
    AnimationCurve positionYCurve;
    bool controlPositionZ = false;
    AnimationCurve positionZCurve;
    bool controlRotationX = false;
    AnimationCurve rotationXCurve;
    bool controlRotationY = false;
    AnimationCurve rotationYCurve;
    bool controlRotationZ = false;
    AnimationCurve rotationZCurve;
    bool controlScaleX = false;
    AnimationCurve scaleXCurve;
    bool controlScaleY = false;
    AnimationCurve scaleYCurve;
    bool controlScaleZ = false;
    AnimationCurve scaleZCurve;

    /// Position offset at normalised time `f`: each flagged axis's curve, 0 for the others.
    [[nodiscard]] Vector3 PositionAtFraction(float f) const;
    /// Euler angles in degrees at `f`, 0 for unflagged axes.
    [[nodiscard]] Vector3 RotationAtFraction(float f) const;
    /// Scale factors at `f`, 1 for unflagged axes.
    [[nodiscard]] Vector3 ScaleAtFraction(float f) const;

  protected:
    /// Sets the three position channels to straight lines from 0 at time 0 to `delta` at time 1.
    void SetLinearTranslation(Vector3 delta, float seconds);
};

}  // namespace KorvelUtils
