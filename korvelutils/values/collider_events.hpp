#pragma once
#include <string_view>

#include "korvelutils/values/collider_event_relay.hpp"

class Collider;

namespace KorvelUtils {

/// Relays 3D contacts and trigger overlaps to scene data. The engine's 3D colliders are not
/// simulated and report no contacts, so these entry points are called by whatever reports them
/// (a 3D simulation, or code); each takes the other collider.
class ColliderEvents : public ColliderEventRelay {
  public:
    void ContactEnter(const Collider& other) const;
    void ContactStay(const Collider& other) const;
    void ContactExit(const Collider& other) const;
    void TriggerEnter(const Collider& other) const;
    void TriggerStay(const Collider& other) const;
    void TriggerExit(const Collider& other) const;

    [[nodiscard]] std::string_view TypeName() const override { return "ColliderEvents"; }
};

}  // namespace KorvelUtils
