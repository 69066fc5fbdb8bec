#pragma once
// Button3D: a rendered 3D object that behaves like a button. The pointer hooks come from the
// world's pointer routing, which reaches 3D colliders through the main camera, so the object needs
// a 3D collider (SphereCollider, BoxCollider) to be pressed.
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/game_event.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// A rendered 3D object that behaves like a button.
class Button3D : public Component {
  public:
    bool interactable = false;
    /// Renderers whose material colour shows the state.
    std::vector<Ref<Renderer>> targetRenderers;
    /// Multipliers of the colours' HSV value in each state (1 at rest).
    float highlightedBrightness = 0.9f;
    float pressedBrightness = 0.7f;
    float disabledBrightness = 0.5f;
    GameEvent<> OnStartClick;
    GameEvent<> OnFinishClick;
    GameEvent<> OnStartHover;
    GameEvent<> OnStopHover;

    [[nodiscard]] bool Hovering() const { return hovering; }
    [[nodiscard]] bool Pressed() const { return pressed; }
    /// The colours recorded on the first frame, one per target renderer.
    [[nodiscard]] const std::vector<Color>& RendererColors() const { return rendererColors; }
    /// The multiplier the current state shows: disabled, else pressed, else highlighted, else 1.
    [[nodiscard]] float Brightness() const;

    /// Records each target renderer's material colour, in list order.
    void OnFirstFrame() override;
    /// Sets each target's colour to its recorded colour with the value scaled by Brightness()
    /// (opaque).
    void OnFrameTick(float dt) override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    [[nodiscard]] std::string_view TypeName() const override { return "Button3D"; }

  private:
    std::vector<Color> rendererColors;
    bool hovering = false;
    bool pressed = false;
};

}  // namespace KorvelUtils
