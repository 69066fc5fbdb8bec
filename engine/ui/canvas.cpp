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

const std::vector<Canvas*>& Canvas::All() {
    // Asked for every frame: refill one buffer and sort it in place (a handful of canvases; an
    // insertion sort is stable and needs no scratch memory).
    sorted_.assign(all_.begin(), all_.end());
    for (std::size_t i = 1; i < sorted_.size(); ++i)
        for (std::size_t j = i; j > 0 && sorted_[j - 1]->sortingOrder > sorted_[j]->sortingOrder; --j)
            std::swap(sorted_[j - 1], sorted_[j]);
    return sorted_;
}

void Canvas::OnEnable() {
    ClassWide::Keep<&all_>();
    all_.push_back(this);
}
void Canvas::OnDisable() { std::erase(all_, this); }
