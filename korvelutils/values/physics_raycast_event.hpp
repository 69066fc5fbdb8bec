#pragma once
#include <string>
#include <string_view>

#include "engine/physics/physics.hpp"
#include "engine/scene/component.hpp"
#include "korvelutils/values/raycast_hit_events.hpp"

namespace KorvelUtils {

/// Casts a 3D ray along its object's forward direction on request and reports the first hit.
class PhysicsRaycastEvent : public Component {
  public:
    using Events = RaycastHitEvents;

    float maxDistance = 100;
    int layerMask = Physics::AllLayers;
    QueryTriggerInteraction triggerInteraction = QueryTriggerInteraction::UseGlobal;
    bool compareTag = true;
    std::string tagRestriction;
    Events events;

    /// Casts from the object's position along its forward within maxDistance, layerMask and the
    /// trigger rule; a hit that passes the tag filter raises point, distance, normal and object.
    void InvokeRaycast() const;

    [[nodiscard]] std::string_view TypeName() const override { return "PhysicsRaycastEvent"; }
};

}  // namespace KorvelUtils
