/*
 * Each tick poses a target afresh: UpdateAnimation puts it back at its recorded start, then
 * InterpolateMovement adds the offset for the current time, so offsets do not pile up from tick to
 * tick.
 */
#include "korvelutils/motion/movement_animator.hpp"

namespace KorvelUtils {

void MovementAnimator::Movement::InterpolateMovement(const Target& target, float time) const {
    const float f = time / duration;
    Transform& t = *target.transform;
    t.SetLocalPosition(t.LocalPosition() + PositionAtFraction(f) * target.intensity);
    t.SetLocalRotation(Quaternion::Euler(RotationAtFraction(f) * target.intensity));
    t.SetLocalScale(ScaleAtFraction(f) * target.intensity);
}

MovementAnimator::Movement MovementAnimator::Movement::TranslationLinear(Vector3 delta, float duration) {
    Movement m;
    m.SetLinearTranslation(delta, duration);
    return m;
}

void MovementAnimator::UpdateAnimation(float elapsed) {
    if (!currentMovement) {
        if (movementQueue.empty()) return;
        currentMovement = std::move(movementQueue.front());
        movementQueue.pop_front();
        startingPositions.clear();
        for (const Target& target : targetList)
            startingPositions.push_back(target.transform->LocalPosition());
        timer = 0;
    }
    timer += animationSpeed * elapsed;
    // The starts are matched by index and recorded once per movement, so a target added midway
    // makes at(i) throw std::out_of_range.
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        const Target& target = targetList[i];
        target.transform->SetLocalPosition(startingPositions.at(i));
        currentMovement->InterpolateMovement(target, timer);
    }
    // Time past the end is dropped: with a duration of 1, a timer of 1.2 loses 0.2, as the next
    // movement starts from 0.
    if (timer >= currentMovement->duration) currentMovement.reset();
}

}  // namespace KorvelUtils
