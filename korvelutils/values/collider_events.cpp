/*
 * Forwards each reported 3D contact or overlap, with its matching event, to the inherited Relay,
 * which filters by tag. The collider header is included here because passing a Collider as a
 * Component needs the complete type.
 */
#include "korvelutils/values/collider_events.hpp"

#include "engine/physics/collider.hpp"

namespace KorvelUtils {

void ColliderEvents::ContactEnter(const Collider& other) const { Relay(events.onCollisionEnter, other); }
void ColliderEvents::ContactStay(const Collider& other) const { Relay(events.onCollisionStay, other); }
void ColliderEvents::ContactExit(const Collider& other) const { Relay(events.onCollisionExit, other); }
void ColliderEvents::TriggerEnter(const Collider& other) const { Relay(events.onTriggerEnter, other); }
void ColliderEvents::TriggerStay(const Collider& other) const { Relay(events.onTriggerStay, other); }
void ColliderEvents::TriggerExit(const Collider& other) const { Relay(events.onTriggerExit, other); }

}  // namespace KorvelUtils
