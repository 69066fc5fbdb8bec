#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace KorvelUtils {

/// Keeps its object (with its children and components) across scene loads.
class DontDestroyGameObjectOnLoad : public Component {
  public:
    void OnCreate() override { GetGameObject().MarkDontDestroyOnLoad(); }
};

}  // namespace KorvelUtils
