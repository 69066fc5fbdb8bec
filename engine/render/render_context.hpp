#pragma once
// What a renderer needs while it draws one frame: the device, the camera's view and a few SDL
// helpers shared by the world and interface passes.
#include <SDL.h>

#include <memory>
#include <span>

#include "engine/core/color.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/world_view.hpp"

/// What a renderer needs while it draws one frame: the device, the camera's view and SDL helpers.
struct RenderContext {
    std::shared_ptr<RenderDevice> device;
    SDL_Renderer* sdl = nullptr;
    WorldView view;
    int width = 0;
    int height = 0;

    /// The GPU copy of a texture on this frame's device.
    SDL_Texture* Bind(Texture& t) const { return t.Bind(device); }
};

/// A colour as SDL bytes, each channel clamped to 0..1 first.
inline SDL_Color ToSDLColor(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

/// Sets a texture's colour and alpha modulation.
inline void ModulateTexture(SDL_Texture* t, Color c) {
    SDL_Color s = ToSDLColor(c);
    SDL_SetTextureColorMod(t, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t, s.a);
}

/// Draws a strip of quads along a polyline given in target pixels: each point has its own width
/// and colour, and corners are mitred so that the strip has no gaps. `loop` closes the line.
void DrawThickPolyline(SDL_Renderer* sdl, std::span<const Vector2> points, std::span<const float> widths,
                       std::span<const Color> colors, bool loop);
