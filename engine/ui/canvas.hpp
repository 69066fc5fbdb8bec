#pragma once
// Canvas: the root of a user interface. Its elements are laid out in reference pixels and scaled
// to the screen so that the whole reference rectangle fits: on a screen wider than the reference
// the canvas gains width, on a narrower one height, and elements anchored to its edges follow them.
#include <vector>

#include "engine/core/rect.hpp"
#include "engine/scene/component.hpp"

/// The root of a user interface.
class Canvas final : public Component {
  public:
    Vector2 referenceResolution{1280, 720};
    /// Canvases with a higher order draw on top and receive the pointer first.
    int sortingOrder = 0;

    /// Screen pixels per reference pixel.
    [[nodiscard]] float ScaleFactor() const;
    /// The whole screen, in pixels.
    [[nodiscard]] Rect ScreenRect() const;

    /// Enabled canvases, lowest sorting order first (equal orders in the order they were enabled).
    /// The list is the class's own, sorted anew by each call, so it stays valid until the next one.
    static const std::vector<Canvas*>& All();
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline std::vector<Canvas*> all_;
    static inline std::vector<Canvas*> sorted_;
};
