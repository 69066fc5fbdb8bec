#pragma once
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

/// An inert holder of waypoint objects that scene data may carry; nothing reads it.
class WalkToWaypoint : public Component {
  public:
    std::vector<Ref<GameObject>> wayPoints;
    [[nodiscard]] std::string_view TypeName() const override { return "WalkToWaypoint"; }
};
