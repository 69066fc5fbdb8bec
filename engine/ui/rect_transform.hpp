#pragma once
// RectTransform: the on-screen rectangle of a user-interface element, anchored in its parent's.
#include "engine/core/rect.hpp"
#include "engine/scene/component.hpp"

class Canvas;

/// The on-screen rectangle of a user-interface element, anchored in its parent's.
class RectTransform final : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    /// Pivot offset from the anchors, in reference pixels.
    Vector2 anchoredPosition{};
    /// Size beyond the anchors' rectangle, in reference pixels.
    Vector2 sizeDelta{100, 100};

    /// Lower-left corner offset from the lower-left anchor (reference pixels).
    [[nodiscard]] Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    /// Upper-right corner offset from the upper-right anchor (reference pixels).
    [[nodiscard]] Vector2 OffsetMax() const {
        return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot);
    }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    /// Fills the parent: anchors at its corners, no offsets.
    void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});
    /// Anchored at one point of the parent with a fixed size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotAt = {0.5f, 0.5f});

    /// The element's rectangle in screen pixels (origin bottom-left), after its local scale.
    [[nodiscard]] Rect ScreenRect() const;
    /// Whether the element's rectangle contains a screen point.
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// The canvas this element belongs to; nullptr outside any canvas.
    [[nodiscard]] Canvas* GetCanvas() const;
};
