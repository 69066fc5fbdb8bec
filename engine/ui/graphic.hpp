#pragma once
// Graphic: a visible user-interface element with a colour; it can stop the pointer. Each kind of
// element draws itself through the painter, in its rectangle on the screen.
#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

class Painter;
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
    /// Draws the element into the frame; only called while it is enabled, its object active and on
    /// a canvas. An element without a RectTransform draws nothing.
    virtual void Draw(Painter& painter) = 0;

  protected:
    Color color_{1, 1, 1, 1};
};
