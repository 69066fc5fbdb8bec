#pragma once
// What Collider2DEvents (2D physics) and ColliderEvents (3D physics) share: the tag filter and the
// six events they relay contacts and trigger overlaps to.
#include <string>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "korvelutils/values/tag_restriction.hpp"

namespace KorvelUtils {

/// What the 2D and 3D collider event components share: the tag filter and six relayed events.
class ColliderEventRelay : public Component {
  public:
    /// Raised for contacts and trigger overlaps that pass the tag filter.
    struct Events {
        GameEvent<> onCollisionEnter;
        GameEvent<> onCollisionStay;
        GameEvent<> onCollisionExit;
        GameEvent<> onTriggerEnter;
        GameEvent<> onTriggerStay;
        GameEvent<> onTriggerExit;
    };

    /// When set, only contacts with an object tagged tagRestriction are relayed.
    bool compareTag = true;
    std::string tagRestriction;
    Events events;

  protected:
    /// Raises `e` when the other collider passes the tag filter.
    void Relay(const GameEvent<>& e, const Component& other) const {
        if (PassesTagRestriction(compareTag, tagRestriction, other)) e.Invoke();
    }
};

}  // namespace KorvelUtils
