#pragma once
#include "engine/scene/component.hpp"

/// A contaminated area left on the floor by an open sneeze. Its object carries the tag "DirtArea"
/// and a trigger collider; people who overlap an infected area become infected.
class DirtArea : public Component {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "DirtArea"; }
    [[nodiscard]] bool IsInfected() const { return isInfected_; }
    void SetIsInfected(bool v) { isInfected_ = v; }

  private:
    bool isInfected_ = false;
};
