#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/platform/screen.hpp"

float Canvas::ScaleFactor() const {
    return referenceResolution.y > 0 ? static_cast<float>(Screen::height()) / referenceResolution.y : 1.0f;
}

Rect Canvas::ScreenRect() const {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

std::vector<Canvas*> Canvas::All() {
    auto v = all_;
    std::stable_sort(v.begin(), v.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return v;
}

void Canvas::OnEnable() { all_.push_back(this); }
void Canvas::OnDisable() { std::erase(all_, this); }
