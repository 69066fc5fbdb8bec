#pragma once
// How a follower moves one channel towards its target in one frame. Constant: by at most
// speed·dt (world units, degrees, or the number's own unit), never past the target.
// SpeedByDistance: closes the share speed·dt (limited to 0..1) of the remaining gap.
#include <cstdint>

#include "engine/core/quaternion.hpp"
#include "engine/core/vector.hpp"

namespace KorvelUtils {

enum class FollowMode : std::int32_t {
    Constant = 0,
    SpeedByDistance = 1,
};

namespace FollowStep {

[[nodiscard]] float Towards(float current, float target, FollowMode mode, float speed, float deltaTime);
[[nodiscard]] Vector2 Towards(Vector2 current, Vector2 target, FollowMode mode, float speed, float deltaTime);
[[nodiscard]] Vector3 Towards(Vector3 current, Vector3 target, FollowMode mode, float speed, float deltaTime);
/// Turns by degrees (Constant) or by a spherical blend (SpeedByDistance).
[[nodiscard]] Quaternion Towards(Quaternion current, Quaternion target, FollowMode mode, float speed,
                                 float deltaTime);

}  // namespace FollowStep

}  // namespace KorvelUtils
