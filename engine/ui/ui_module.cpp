/*
 * Finds the topmost graphic under the pointer and turns presses and releases into button clicks.
 * Hit testing walks the same drawing order as the lists, so what is seen on top is what catches
 * the pointer. The hovered and pressed buttons are remembered between calls to RoutePointer.
 */
#include "engine/ui/ui_module.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

std::vector<Graphic*> UIModule::DrawOrder() {
    std::vector<Graphic*> out;
    ForEachDrawn([&](Graphic& g) { out.push_back(&g); });
    return out;
}

std::vector<Text*> UIModule::VisibleTexts() {
    std::vector<Text*> out;
    for (Graphic* g : DrawOrder())
        if (auto* t = dynamic_cast<Text*>(g); t && !t->GetText().empty() && t->GetColor().a > 0)
            out.push_back(t);
    return out;
}

Graphic* UIModule::HitTest(Vector2 p) {
    // The last one drawn under the point is on top.
    Graphic* top = nullptr;
    ForEachDrawn([&](Graphic& g) {
        if (!g.raycastTarget) return;
        RectTransform* rt = g.GetRectTransform();
        if (rt && rt->ContainsScreenPoint(p)) top = &g;
    });
    return top;
}

void UIModule::RoutePointer() {
    Vector3 mp = Input::mousePosition();
    Graphic* hit = HitTest({mp.x, mp.y});
    Input::SetPointerOverUI(hit != nullptr);
    Button* over = hit ? hit->GetGameObject().GetComponentInParent<Button>() : nullptr;
    // A disabled button gets no hover or click, yet its graphic still counts as a hit above.
    if (over && !over->IsActiveAndEnabled()) over = nullptr;

    if (Button* h = hovered_.Get(); h && h != over) h->hovered = false;
    hovered_ = over;
    if (over) over->hovered = true;

    if (Input::GetMouseButtonDown(0)) {
        // Pressing elsewhere stores null, so sliding onto a button and releasing there does not
        // click it.
        pressed_ = over && over->interactable ? over : nullptr;
        if (Button* b = pressed_.Get()) b->pressed = true;
    }
    if (Input::GetMouseButtonUp(0)) {
        Button* b = pressed_.Get();
        // Forgotten before the click runs, so the handler finds no press pending. Leaving the
        // button and returning before release still clicks.
        pressed_ = nullptr;
        if (b) {
            b->pressed = false;
            if (b == over && b->interactable && b->IsActiveAndEnabled())
                Engine::Current().Guard(b, "onClick", [&] { b->Click(); });
        }
    }
}
