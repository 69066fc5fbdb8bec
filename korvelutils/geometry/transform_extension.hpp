#pragma once
// TransformExtension: hierarchy and distance queries on scene-object transforms.
#include "engine/scene/transform.hpp"

namespace KorvelUtils::TransformExtension {

/// Position of `child` among the direct children of `t`, from 0; -1 when it is not a direct child.
[[nodiscard]] int GetChildIndex(const Transform& t, const Transform& child);
/// Distance between the world positions of the two transforms.
[[nodiscard]] float DistanceTo(const Transform& t1, const Transform& t2);

}  // namespace KorvelUtils::TransformExtension
