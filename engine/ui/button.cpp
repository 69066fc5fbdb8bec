/*
 * Recolours one graphic on each tick from the button's state flags.
 */
#include "engine/ui/button.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"

void Button::OnFrameTick(float) {
    Graphic* g = targetGraphic.Get();
    if (!g) g = GetComponent<Graphic>();
    if (!g) return;
    // The first match wins: disabled beats pressed, which beats hovered.
    g->tint = !interactable ? disabledColor
              : pressed     ? pressedColor
              : hovered     ? highlightedColor
                            : normalColor;
}
