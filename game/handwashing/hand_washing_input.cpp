/*
 * Turns a pointer drag into movement of one path: the press picks it, holding moves it, release
 * drops it.
 */
#include "game/handwashing/hand_washing_input.hpp"

#include "engine/input/input.hpp"
#include "engine/input/pointer_world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/handwashing/path_movement.hpp"

Vector3 HandWashingInput::CurMouseWorldPos() const { return PointerWorldPosition("HandWashingInput"); }

bool HandWashingInput::CurMousePosIsValid() const {
    const RectTransform* panel = invalidInputPanel.Get();
    // Without a panel, no position is ruled out.
    if (!panel) return true;
    const Vector3 m = Input::mousePosition();
    return !panel->ContainsScreenPoint(Vector2{m.x, m.y});
}

void HandWashingInput::OnFrameTick(float) {
    if (Input::GetMouseButtonDown(0) && CurMousePosIsValid()) {
        const Vector3 pos = CurMouseWorldPos();
        selected = nullptr;
        // The first active path in list order that can start here wins; otherwise nothing stays
        // selected.
        for (PathMovement* p : PathMovement::instanceList) {
            if (p->Active() && p->CanStartAt(pos)) {
                selected = p;
                p->StartAt(pos);
                break;
            }
        }
    }
    // Over the panel the path stays selected but is not moved, so the drag can resume outside it.
    if (Input::GetMouseButton(0) && IsDragging() && CurMousePosIsValid())
        selected->TryMoveTowards(CurMouseWorldPos());
    if (Input::GetMouseButtonUp(0)) selected = nullptr;
}
