#pragma once
// Button: raises onClick when pressed and released on it. Feedback tints its target graphic.
#include "engine/core/color.hpp"
#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

class Graphic;

/// Raises onClick when pressed and released on it.
class Button : public Component {
  public:
    GameEvent<> onClick;
    bool interactable = true;
    /// The graphic to tint; the image on the same object when not set.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.92f, 0.92f, 0.92f, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

    /// What a click does; a toggle overrides it.
    virtual void Click() { onClick.Invoke(); }
    void OnFrameTick(float dt) override;

    // Set by the pointer routing.
    bool hovered = false;
    bool pressed = false;
};
