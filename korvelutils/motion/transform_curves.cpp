/*
 * Evaluates the nine optional channels three axes at a time and builds the straight-line
 * translation; an unflagged axis yields the neutral value its caller passes, so it changes nothing
 * when the result is added to a position or multiplied into a scale.
 */
#include "korvelutils/motion/transform_curves.hpp"

namespace KorvelUtils {

namespace {
float Channel(bool flag, const AnimationCurve& curve, float f, float unset) {
    return flag ? curve.Evaluate(f) : unset;
}
}  // namespace

Vector3 TransformCurves::PositionAtFraction(float f) const {
    return {Channel(controlPositionX, positionXCurve, f, 0), Channel(controlPositionY, positionYCurve, f, 0),
            Channel(controlPositionZ, positionZCurve, f, 0)};
}

Vector3 TransformCurves::RotationAtFraction(float f) const {
    return {Channel(controlRotationX, rotationXCurve, f, 0), Channel(controlRotationY, rotationYCurve, f, 0),
            Channel(controlRotationZ, rotationZCurve, f, 0)};
}

Vector3 TransformCurves::ScaleAtFraction(float f) const {
    return {Channel(controlScaleX, scaleXCurve, f, 1), Channel(controlScaleY, scaleYCurve, f, 1),
            Channel(controlScaleZ, scaleZCurve, f, 1)};
}

// Rotation and scale channels keep whatever flags they had. The curves run over normalised time,
// so `seconds` goes into the duration alone: a delta.x of 6 over 3 seconds gives 3 at f = 0.5,
// which is 1.5 seconds in.
void TransformCurves::SetLinearTranslation(Vector3 delta, float seconds) {
    duration = seconds;
    controlPositionX = controlPositionY = controlPositionZ = true;
    positionXCurve = AnimationCurve::Linear(0, 0, 1, delta.x);
    positionYCurve = AnimationCurve::Linear(0, 0, 1, delta.y);
    positionZCurve = AnimationCurve::Linear(0, 0, 1, delta.z);
}

}  // namespace KorvelUtils
