#pragma once
#include <string_view>

#include "engine/scene/component.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Turns one of its own direct children into that child's position among them.
class TransformChildrenMux : public Component {
  public:
    IntegerEvent onInvoked;

    /// Raises onInvoked with the child's index when `child` is a direct child of this transform;
    /// otherwise (a null child included) nothing.
    void Invoke(Transform* child) const;

    [[nodiscard]] std::string_view TypeName() const override { return "TransformChildrenMux"; }
};

}  // namespace KorvelUtils
