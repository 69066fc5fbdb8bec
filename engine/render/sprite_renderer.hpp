#pragma once
// SpriteRenderer: draws a sprite at its object's position, scaled, turned and tinted. A negative
// scale on x or y mirrors the picture, as flipX and flipY do.
#include <memory>

#include "engine/core/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

/// Draws a sprite at its object's position, scaled, turned and tinted.
class SpriteRenderer final : public Renderer {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> s, Color c = Color::white())
        : sprite(std::move(s)), color(c) {}

    std::shared_ptr<Sprite> sprite;
    /// Multiplies the sprite's pixels (and the material's colour).
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

    void Draw(Painter& painter) override;
};
