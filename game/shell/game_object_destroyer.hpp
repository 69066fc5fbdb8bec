/*
 * Destroys the referenced object, or does nothing when the reference holds none.
 */
#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"

namespace KorvelUtils {

/// Destroys a scene object on request.
class GameObjectDestroyer : public Component {
  public:
    Ref<GameObject> target;
    void DestroyTarget() {
        if (GameObject* t = target.Get()) Destroy(t);
    }
    void DestroyTarget(GameObject* newTarget) {
        // The argument replaces target for good, so later calls without one refer to it too.
        target = newTarget;
        DestroyTarget();
    }
};

}  // namespace KorvelUtils
