/*
 * Shows a button's state by recolouring its target renderers each frame. The first frame records
 * every target's material colour, and each later tick scales the HSV value of that recorded colour
 * by the multiplier Brightness() picks from the flags. The pointer hooks change those flags and
 * raise the matching event, so a state change shows at the next tick.
 */
#include "korvelutils/values/button_3d.hpp"

#include <stdexcept>
#include <string>

#include "korvelutils/geometry/color_extension.hpp"

namespace KorvelUtils {

// The first match wins: with the default multipliers, an interactable button both hovered and
// pressed gives 0.7, not 0.9.
float Button3D::Brightness() const {
    if (!interactable) return disabledBrightness;
    if (pressed) return pressedBrightness;
    if (hovering) return highlightedBrightness;
    return 1.0f;
}

void Button3D::OnFirstFrame() {
    rendererColors.clear();
    rendererColors.reserve(targetRenderers.size());
    for (const Ref<Renderer>& r : targetRenderers) rendererColors.push_back(r->GetMaterial()->GetColor());
}

void Button3D::OnFrameTick(float) {
    const float brightness = Brightness();
    for (std::size_t i = 0; i < targetRenderers.size(); ++i) {
        if (i >= rendererColors.size())
            throw std::out_of_range("Button3D: target renderer " + std::to_string(i) +
                                    " was added after the first frame and has no recorded colour");
        // Scaling starts from the recorded colour, not the material's current one, or the factor
        // would compound: 0.9 would become 0.81 on the second tick.
        const Color c =
            ColorExtension::WithValue(rendererColors[i], [brightness](float v) { return v * brightness; });
        targetRenderers[i]->GetMaterial()->SetColor(c);
    }
}

void Button3D::OnPointerEnter() {
    // The flag changes before the event, so a listener that reads Hovering() sees the new state.
    hovering = true;
    OnStartHover.Invoke();
}

void Button3D::OnPointerExit() {
    hovering = false;
    OnStopHover.Invoke();
}

void Button3D::OnPointerDown() {
    pressed = true;
    OnStartClick.Invoke();
}

void Button3D::OnPointerUp() {
    pressed = false;
    OnFinishClick.Invoke();
}

}  // namespace KorvelUtils
