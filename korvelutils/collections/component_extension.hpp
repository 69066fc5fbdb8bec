#pragma once
// ComponentExtension: measures between the scene objects that carry two components.
#include "engine/scene/component.hpp"

namespace KorvelUtils::ComponentExtension {

/// The distance between the world positions of the two components' scene objects.
[[nodiscard]] float DistanceTo(const Component& c1, const Component& c2);

}  // namespace KorvelUtils::ComponentExtension
