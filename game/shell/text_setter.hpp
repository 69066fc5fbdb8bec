/*
 * Applies a stored colour to a text; passing a new colour stores it first, so later calls without
 * arguments repeat it.
 */
#pragma once
#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/text.hpp"

/// Colours a text on request.
class TextSetter : public Component {
  public:
    Ref<Text> textRenderer;
    Color colorToSet{1, 1, 1, 1};
    void SetColor() { textRenderer->SetColor(colorToSet); }
    void SetColor(Color newColor) {
        colorToSet = newColor;
        SetColor();
    }
};
