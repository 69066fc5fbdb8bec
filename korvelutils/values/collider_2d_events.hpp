/*
 * Each physics hook hands its matching event and the other collider to the inherited Relay, which
 * applies the tag filter and raises the event only on a pass. The events carry no arguments, so
 * listeners learn that something touched the object but not what it was.
 */
#pragma once
#include <string_view>

#include "engine/physics/collider_2d.hpp"
#include "korvelutils/values/collider_event_relay.hpp"

namespace KorvelUtils {

/// Relays the 2D contact and trigger hooks of its object to scene data.
class Collider2DEvents : public ColliderEventRelay {
  public:
    void OnContactEnter(Collider2D& other) override { Relay(events.onCollisionEnter, other); }
    void OnContactStay(Collider2D& other) override { Relay(events.onCollisionStay, other); }
    void OnContactExit(Collider2D& other) override { Relay(events.onCollisionExit, other); }
    void OnTriggerEnter(Collider2D& other) override { Relay(events.onTriggerEnter, other); }
    void OnTriggerStay(Collider2D& other) override { Relay(events.onTriggerStay, other); }
    void OnTriggerExit(Collider2D& other) override { Relay(events.onTriggerExit, other); }

    [[nodiscard]] std::string_view TypeName() const override { return "Collider2DEvents"; }
};

}  // namespace KorvelUtils
