#pragma once
// Graphic: a visible user-interface element with a colour; it can stop the pointer.
#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

class RectTransform;

/// A visible user-interface element with a colour; it can stop the pointer.
class Graphic : public Component {
  public:
    /// Whether the element catches the pointer (and keeps it from the world behind).
    bool raycastTarget = true;

    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    /// A tint applied on top of the colour (button feedback); not part of the colour itself.
    Color tint{1, 1, 1, 1};
    [[nodiscard]] RectTransform* GetRectTransform() const;

  protected:
    Color color_{1, 1, 1, 1};
};
