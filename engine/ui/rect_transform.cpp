/*
 * Turns anchors, pivot, offset and size into a screen rectangle, worked out anew on each call by
 * recursing up through the parents' rectangles to the canvas. The setters rewrite the stored
 * fields in reference pixels; the canvas scale enters only in ScreenRect. The hit test uses that
 * same rectangle.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read before sizeDelta changes, since it is derived from it; this keeps the upper-right
    // corner where it was.
    Vector2 offMax = OffsetMax();
    sizeDelta = offMax - v;
    anchoredPosition = v + Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offMin = OffsetMin();
    sizeDelta = v - offMin;
    anchoredPosition = offMin + Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
    // Left inset 10 and right inset 30 give a width delta of -40 and an x of -10, so the edges
    // land at +10 and -30.
    anchoredPosition = {(insetMin.x - insetMax.x) / 2.0f, (insetMin.y - insetMax.y) / 2.0f};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotAt) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = size;
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

Rect RectTransform::ScreenRect() const {
    Canvas* canvas = GetCanvas();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    Rect parent = canvas ? canvas->ScreenRect() : Rect{};
    if (!GetGameObject().GetComponent<Canvas>()) {
        if (Transform* p = GetTransform().Parent())
            if (auto* prt = p->GetGameObject().GetComponent<RectTransform>()) parent = prt->ScreenRect();
    } else {
        // A canvas's own object covers the whole screen, whatever its anchors say.
        return parent;
    }
    Vector2 aMin = parent.position() + Vector2::Scale(parent.size(), anchorMin);
    Vector2 aMax = parent.position() + Vector2::Scale(parent.size(), anchorMax);
    // Parents' scales shrink fixed sizes and offsets too, so a scaled button keeps its label inside.
    Vector2 inherited{1, 1};
    for (Transform* t = GetTransform().Parent(); t && !t->GetGameObject().GetComponent<Canvas>();
         t = t->Parent())
        inherited = Vector2::Scale(inherited, Vector2(t->LocalScale()));
    Vector3 ls = GetTransform().LocalScale();
    // The anchors' span comes from the parent's rectangle, which is already scaled, so only
    // sizeDelta takes the inherited scale.
    Vector2 size = (aMax - aMin) + Vector2::Scale(sizeDelta * scale, inherited);
    size = {size.x * ls.x, size.y * ls.y};
    Vector2 pivotPos =
        aMin + Vector2::Scale(aMax - aMin, pivot) + Vector2::Scale(anchoredPosition * scale, inherited);
    // The pivot point was found without the local scale, so an element grows or shrinks around its
    // pivot.
    Vector2 min = pivotPos - Vector2::Scale(size, pivot);
    return {min.x, min.y, size.x, size.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    Rect r = ScreenRect();
    // A negative scale gives a negative width or height, so the edges are ordered before
    // comparing.
    float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
    float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}
