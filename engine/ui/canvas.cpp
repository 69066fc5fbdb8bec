#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/platform/screen.hpp"

float Canvas::ScaleFactor() const {
    // The reference rectangle always fits whole: a narrow screen adds height, a wide one width.
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    return std::min(w / referenceResolution.x, h / referenceResolution.y);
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
