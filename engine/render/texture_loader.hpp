#pragma once
// Loading pictures (SVG, PNG and the other formats SDL2_image reads) into textures and sprites.
#include <memory>
#include <string>

#include "engine/render/sprite.hpp"

/// Loads a picture file into a texture. An SVG is rasterised `rasterHeight` pixels high keeping its
/// aspect (0: its own size); other formats ignore `rasterHeight`. Loads are cached by path and size
/// while someone holds the texture. A file that cannot be read is logged and gives a small
/// checkerboard texture, so a missing picture shows without stopping the scene.
std::shared_ptr<Texture> LoadTexture(const std::string& path, int rasterHeight = 0);

/// Loads a picture as a sprite of the whole texture.
std::shared_ptr<Sprite> LoadSprite(const std::string& path, float pixelsPerUnit = 100.0f,
                                   int rasterHeight = 0, Vector2 pivot = {0.5f, 0.5f});
