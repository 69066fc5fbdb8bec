#pragma once
// Follower<T>: the shared shape of the followers. Every frame the controlled thing chases the
// target's channels (those whose flags are set) at movementSpeed in the chosen mode; a teleport
// jumps at once. No target means nothing happens.
#include "engine/core/time.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "korvelutils/motion/follow_step.hpp"

namespace KorvelUtils {

/// The shared shape of the followers.
template <typename T>
class Follower : public Component {
  public:
    using Mode = FollowMode;

    Ref<T> target;
    Mode mode = Mode::Constant;
    /// Constant: the largest change per second of each channel; SpeedByDistance: the share of the
    /// remaining difference closed per second.
    float movementSpeed = 1;

    /// Following goes on from where the controlled object is.
    void SetTarget(T* newTarget) { target = newTarget; }
    /// Sets the target and jumps to it.
    void TeleportToNewTarget(T* newTarget) {
        SetTarget(newTarget);
        TeleportToTarget();
    }
    void TeleportToTarget() {
        if (T* t = target.Get()) TeleportTo(*t);
    }
    /// Jumps to `t` at once.
    virtual void TeleportTo(T& t) = 0;

    /// One frame of following, with the engine's frame time.
    void UpdateFollow() { UpdateFollow(Time::deltaTime()); }
    void UpdateFollow(float deltaTime) {
        if (T* t = target.Get()) Follow(*t, deltaTime);
    }

    void OnFrameTick(float dt) override { UpdateFollow(dt); }

  protected:
    /// Moves every flagged channel towards `t`, position first, then rotation, then scale, then
    /// the follower's own channels.
    virtual void Follow(T& t, float deltaTime) = 0;

    template <typename V>
    [[nodiscard]] V Towards(V current, V goal, float deltaTime) const {
        return FollowStep::Towards(current, goal, mode, movementSpeed, deltaTime);
    }

    /// Moves `own` towards `goal`'s world position, world rotation and local scale, as flagged.
    void ChasePose(Transform& own, const Transform& goal, bool position, bool rotation, bool scale,
                   float deltaTime) const {
        if (position) own.SetPosition(Towards(own.Position(), goal.Position(), deltaTime));
        if (rotation) own.SetRotation(Towards(own.Rotation(), goal.Rotation(), deltaTime));
        if (scale) own.SetLocalScale(Towards(own.LocalScale(), goal.LocalScale(), deltaTime));
    }
};

}  // namespace KorvelUtils
