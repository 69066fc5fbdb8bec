/*
 * Drives a tray mask through pick-up, drag and release. A press sets selected, the frame tick then
 * moves the mask or handles its release, and isAttached blocks another pick-up until GoBack clears
 * it. SneezerAction supplies the nearest candidate and calls GoBack when the mask comes off.
 */
#include "game/sneeze/mask_drag_handler.hpp"

#include <stdexcept>

#include "engine/input/input.hpp"
#include "engine/input/pointer_world.hpp"
#include "engine/scene/transform.hpp"
#include "game/sneeze/sneeze_spawner.hpp"
#include "game/sneeze/sneezer_action.hpp"

Vector3 MaskDragHandler::MouseWorldPos() { return PointerWorldPosition("MaskDragHandler.MouseWorldPos"); }

void MaskDragHandler::OnFirstFrame() {
    const Vector3 local = GetTransform().LocalPosition();
    startPos = {local.x, local.y};
}

void MaskDragHandler::OnPointerOver() {
    if (Input::GetMouseButtonDown(0) && !isAttached) {
        clickDownEv.Invoke();
        selected = true;
    }
}

void MaskDragHandler::OnFrameTick(float) {
    const Vector3 mouse = MouseWorldPos();
    SneezerAction* sa = SneezerAction::GetClosest({mouse.x, mouse.y}, maxDistance);
    if (Input::GetMouseButtonUp(0)) {
        if (!selected) return;
        clickUpEv.Invoke();
        // Attaching comes first because it sets isAttached, which the next line tests: a mask that
        // was just put on must not jump back to the tray.
        if (sa && !sa->HasMask()) AttachToPerson(*sa);
        if (!isAttached) ResetPosition(startPos);
    }
    if (!selected) return;
    if (!sa || sa->HasMask())
        GetTransform().SetPosition(mouse);
    else
        GetTransform().SetPosition(sa->GetTransform().Position());  // snaps onto the person while dragged
}

void MaskDragHandler::AttachToPerson(SneezerAction& sa) {
    // The person stores this handler, which is how RemoveMask later reaches GoBack.
    sa.PutMask(*this);
    sprite->SetEnabled(false);
    selected = false;
    isAttached = true;
}

void MaskDragHandler::ResetPosition(Vector2 start) {
    if (SneezeSpawner::gameEnded) return;
    GetTransform().SetLocalPosition({start.x, start.y, 0});
    selected = false;
}

void MaskDragHandler::GoBack() {
    isAttached = false;
    sprite->SetEnabled(true);
    ResetPosition(startPos);
}
