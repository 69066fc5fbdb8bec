#pragma once
// Sprite: a rectangle of a texture drawn as a picture, with a pivot and a pixels-per-unit scale.
#include <memory>
#include <string>

#include "engine/core/rect.hpp"
#include "engine/render/texture.hpp"

/// A rectangle of a texture drawn as a picture, with a pivot and a pixels-per-unit scale.
class Sprite {
  public:
    /// A sprite of `rect` (texture pixels, origin bottom-left) of `texture`. The pivot is a fraction
    /// of the rectangle (0.5, 0.5 is its centre); `pixelsPerUnit` texture pixels make one world unit.
    /// The rectangle must lie inside the texture and have a positive size.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    /// A sprite of the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                          Vector2 pivot = {0.5f, 0.5f});

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Position and size in texture pixels.
    [[nodiscard]] Rect rect() const { return rect_; }
    /// The same rectangle: sprites are never packed or trimmed.
    [[nodiscard]] Rect textureRect() const { return rect_; }
    /// The pivot as a fraction of the rectangle.
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The size in world units at scale 1.
    [[nodiscard]] Vector2 Size() const { return rect_.size() / pixelsPerUnit_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

  private:
    Sprite() = default;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    std::string name_;
};
