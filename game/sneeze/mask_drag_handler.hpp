#pragma once
// MaskDragHandler: a mask in the tray. The player presses on it, drags it (it snaps onto the
// nearest unmasked person within reach) and releases it: on a person it is worn and hides, elsewhere
// it jumps back to the tray.
#include "engine/core/game_event.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

class SneezerAction;

class MaskDragHandler : public Component {
  public:
    /// The tray mask's picture; hidden while the mask is worn.
    Ref<SpriteRenderer> sprite;
    /// World units within which the dragged mask snaps onto a person and can be dropped on them.
    float maxDistance = 2;
    /// Raised when the player picks the mask up.
    GameEvent<> clickDownEv;
    /// Raised when the player releases a picked-up mask.
    GameEvent<> clickUpEv;
    bool selected = false;
    bool isAttached = false;
    /// The mask's local position in the tray, taken on the first frame.
    Vector2 startPos{};

    [[nodiscard]] std::string_view TypeName() const override { return "MaskDragHandler"; }

    /// The pointer's world position through the main camera, z 0.
    [[nodiscard]] static Vector3 MouseWorldPos();
    /// The mask comes back to the tray and shows again. The wearer's RemoveMask calls it.
    void GoBack();

    void OnFirstFrame() override;
    void OnFrameTick(float dt) override;
    void OnPointerOver() override;

  private:
    void AttachToPerson(SneezerAction& sa);
    void ResetPosition(Vector2 startPos);
};
