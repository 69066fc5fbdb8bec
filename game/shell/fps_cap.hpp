#pragma once
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// Requests a fixed frame rate (vertical sync off) and logs the requested rate every frame.
class FPSCap : public Component {
  public:
    int target = 30;
    void OnCreate() override;
    void OnFrameTick(float dt) override;
};

}  // namespace KorvelUtils
