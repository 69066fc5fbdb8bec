#pragma once
// Toggle: a button that holds an on/off state and reports each change.
#include "engine/ui/button.hpp"

/// A button that holds an on/off state and reports each change.
class Toggle final : public Button {
  public:
    GameEvent<bool> onValueChanged;
    /// Shown while on (a check mark, a "sound on" icon); hidden while off.
    Ref<GameObject> graphicOn;
    /// Shown while off; optional.
    Ref<GameObject> graphicOff;

    [[nodiscard]] bool IsOn() const { return isOn_; }
    /// Sets the state; a change raises onValueChanged.
    void SetIsOn(bool on);
    /// Sets the state without raising the event (scene data and restores).
    void SetIsOnWithoutNotify(bool on);
    void Click() override { SetIsOn(!isOn_); }
    void OnEnable() override { UpdateGraphics(); }

  private:
    void UpdateGraphics();
    bool isOn_ = true;
};
