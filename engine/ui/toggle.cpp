/*
 * Stores the state and switches the two graphics to match before listeners hear of a change;
 * setting an equal state through SetIsOn does nothing.
 */
#include "engine/ui/toggle.hpp"

#include "engine/scene/game_object.hpp"

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    UpdateGraphics();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateGraphics();
}

void Toggle::UpdateGraphics() {
    if (GameObject* g = graphicOn.Get()) g->SetActive(isOn_);
    if (GameObject* g = graphicOff.Get()) g->SetActive(!isOn_);
}
