// Sprites: a rectangle of a texture with a pivot and a pixels-per-unit scale.
#include <gtest/gtest.h>

#include "engine/render/sprite.hpp"

namespace {

TEST(SpriteTest, KeepsItsTextureRectanglePivotAndScale) {
    auto tex = Texture::Create(64, 32);
    // 32 x 16 pixels at 16 pixels per unit give a size of 2 x 1. The half-pixel left edge must
    // come back unrounded.
    auto s = Sprite::Create(tex, Rect{16.5f, 8, 32, 16}, {0, 1}, 16.0f);
    EXPECT_EQ(s->texture(), tex);
    EXPECT_EQ(s->rect(), (Rect{16.5f, 8, 32, 16}));
    EXPECT_EQ(s->textureRect(), s->rect());
    EXPECT_EQ(s->pivot(), (Vector2{0, 1}));
    EXPECT_EQ(s->Size(), (Vector2{2, 1}));
    auto whole = Sprite::Create(tex);
    EXPECT_EQ(whole->rect(), (Rect{0, 0, 64, 32}));
    EXPECT_EQ(whole->pixelsPerUnit(), 100.0f);
}

TEST(SpriteTest, RejectsRectanglesOutsideTheTextureAndBadScales) {
    auto tex = Texture::Create(64, 32);
    // Starts inside but ends at 40 + 32 = 72, past the width of 64. The next ones have a negative
    // origin, no width, a zero scale that sizes would be divided by, and no texture.
    EXPECT_THROW(Sprite::Create(tex, Rect{40, 0, 32, 16}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(tex, Rect{-1, 0, 8, 8}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(tex, Rect{0, 0, 0, 8}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(tex, Rect{0, 0, 8, 8}, {0.5f, 0.5f}, 0.0f), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(nullptr), std::invalid_argument);
}

}  // namespace
