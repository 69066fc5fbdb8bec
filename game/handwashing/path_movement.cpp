/*
 * Turns pointer samples into progress along an arc or a segment and counts the loops. For each
 * sample Candidate computes a path value, Accept decides whether it becomes curDistFromStart, and
 * PlaceMarker derives the marker's position from the value that was kept. StartAt has to come
 * before the first linear sample, because Candidate measures movement from lastDragPos.
 */
#include "game/handwashing/path_movement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.hpp"
#include "engine/core/quaternion.hpp"
#include "engine/render/gizmos.hpp"
#include "engine/scene/game_object.hpp"
#include "korvelutils/collections/vector_core.hpp"

bool PathMovement::Active() const { return GetGameObject().ActiveInHierarchy(); }

bool PathMovement::CanStartAt(Vector3 pos) const {
    return KorvelUtils::VectorExtension::DistanceTo(GetTransform().Position(), pos) <= startDragThreshold;
}

// With length 360 and a threshold of 0.1 the end zone covers about 324 to 360.
bool PathMovement::InEndZone(float v) const { return std::fabs(length - v) / length <= closeToEndThreshold; }

Vector3 PathMovement::SegmentEnd() const { return origin + direction.normalized() * length; }

float PathMovement::ClampedProjectionOnLineSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float sqr = ab.sqrMagnitude();
    // Coinciding ends would make the division below 0 / 0.
    if (sqr == 0.0f) return 0.0f;
    return Mathf::Clamp01(Vector3::Dot(p - a, ab) / sqr);
}

float PathMovement::Candidate(Vector3 inputPos) const {
    switch (type) {
        case Type::Radial: {
            // The counter-clockwise angle from `direction` to the pointer, 0 to 360: measured from
            // the opposite side so that the seam of the signed angle sits behind the start.
            float angle = Vector3::SignedAngle(-direction, inputPos - origin, Vector3{0, 0, 1});
            // A quarter turn counter-clockwise from the start measures -90 and becomes 90. Angles
            // beyond the arc are held at its end: with length 90, a pointer at 200 gives 90.
            return Mathf::Clamp(angle + 180.0f, 0.0f, length);
        }
        case Type::Linear: {
            // The marker follows the pointer's movement since the last sample, not its position.
            Vector3 p = GetTransform().Position() + inputPos - lastDragPos;
            return ClampedProjectionOnLineSegment(p, origin, SegmentEnd()) * length;
        }
    }
    return 0.0f;
}

void PathMovement::TryMoveTowards(Vector3 inputPos) {
    const float target = Candidate(inputPos);
    const float diff = target - curDistFromStart;
    // Stored only after Candidate has used the previous sample, and also when Accept refuses the
    // value, so the next linear sample measures just its own movement.
    lastDragPos = inputPos;
    Accept(target, diff);
    PlaceMarker();
}

void PathMovement::Accept(float target, float diff) {
    const bool smallStep = std::fabs(diff) <= maxStepDist;
    if (cyclic) {
        // Tested apart from the step limit because the wrap is a large jump: on a 360 degree path,
        // going from 350 to 5 is a diff of -345.
        if (IsCloseToEnd() && InStartZone(target)) {
            // The wrap-around: the loop is counted before the value jumps back to the start.
            onFinishedLoop.Invoke();
            curDistFromStart = target;
        } else if (diff > 0 && smallStep) {
            // Only forward steps are taken; after a backward drag PlaceMarker puts the marker back
            // at the kept value.
            curDistFromStart = target;
        }
        return;
    }
    if (!smallStep) return;
    curDistFromStart = target;
    // Reaching the end arms reachedEnd, and the return to the start counts one loop and clears it,
    // so further movement inside the start zone adds nothing.
    if (IsCloseToEnd()) {
        reachedEnd = true;
        reachedStart = false;
    } else if (IsCloseToStart()) {
        reachedStart = true;
        if (reachedEnd) {
            onFinishedLoop.Invoke();
            reachedEnd = false;
        }
    }
}

void PathMovement::PlaceMarker() {
    switch (type) {
        case Type::Linear: {
            const float t = Mathf::Clamp01(curDistFromStart / length);
            GetTransform().SetPosition(origin + (SegmentEnd() - origin) * t);
            break;
        }
        case Type::Radial:
            GetTransform().SetPosition(origin +
                                       Quaternion::AngleAxis(curDistFromStart, Vector3{0, 0, 1}) * direction);
            break;
    }
}

// Otherwise instanceList would keep a dangling pointer to this marker.
void PathMovement::OnDestroy() { std::erase(instanceList, this); }

void PathMovement::OnLateFrameTick(float) {
    if (!Gizmos::Enabled()) return;
    Gizmos::SetColor(Color::green());
    Gizmos::DrawWireSphere(GetTransform().Position(), startDragThreshold);
}
