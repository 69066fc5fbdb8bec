#pragma once
// The one conversion from our colours to SDL's bytes, shared by the painter and the text cache.
#include <SDL.h>

#include "engine/core/color.hpp"
#include "engine/core/mathf.hpp"

/// A colour as SDL bytes, each channel clamped to 0..1 first.
inline SDL_Color ToSDLColor(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
