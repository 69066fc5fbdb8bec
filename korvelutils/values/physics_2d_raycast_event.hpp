#pragma once
#include <string>
#include <string_view>

#include "engine/physics/physics_2d.hpp"
#include "engine/scene/component.hpp"
#include "korvelutils/values/raycast_hit_events.hpp"

namespace KorvelUtils {

/// Casts a 2D ray along its object's up direction on request and reports the first hit.
class Physics2DRaycastEvent : public Component {
  public:
    using Events = RaycastHitEvents;

    float distance = 100;
    int layerMask = Physics2D::AllLayers;
    float minDepth = -100;
    float maxDepth = 100;
    bool compareTag = true;
    std::string tagRestriction;
    Events events;

    /// Casts from the object's (x, y) along its up (x, y) within distance, layerMask and the depth
    /// range; a hit that passes the tag filter raises point, distance, normal (z = 0) and object.
    void InvokeRaycast() const;

    [[nodiscard]] std::string_view TypeName() const override { return "Physics2DRaycastEvent"; }
};

}  // namespace KorvelUtils
