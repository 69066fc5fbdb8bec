/*
 * Creates, owns and reads back an SDL drawing target. The two factories fill in either a surface
 * or a window beside the renderer, and the other methods tell the two kinds apart by whether the
 * surface is set.
 */
#include "engine/render/render_device.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

std::shared_ptr<RenderDevice> RenderDevice::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("RenderDevice::CreateOffscreen: the size must be positive, got " +
                                    std::to_string(width) + " x " + std::to_string(height));
    // The shared_ptr owns the device before SDL objects are made, so if the renderer fails, the
    // throw runs the destructor and frees the surface.
    std::shared_ptr<RenderDevice> d(new RenderDevice());
    // Opaque 32-bit pixels: SDL's software blitters have their fast paths for this target.
    d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!d->surface_) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
    if (!d->renderer_) throw std::runtime_error(std::string("offscreen renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
    return d;
}

std::shared_ptr<RenderDevice> RenderDevice::AdoptWindow(SDL_Window* window, SDL_Renderer* renderer) {
    // Throws before anything is adopted, so the caller still owns whatever it passed in.
    if (!window || !renderer)
        throw std::invalid_argument("RenderDevice::AdoptWindow: a window and a renderer are needed");
    std::shared_ptr<RenderDevice> d(new RenderDevice());
    d->window_ = window;
    d->renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return d;
}

RenderDevice::~RenderDevice() {
    // The renderer frees the textures made for it, so it goes before its window or surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

void RenderDevice::OutputSize(int& width, int& height) const {
    if (surface_) {
        width = surface_->w, height = surface_->h;
        return;
    }
    // A failed query reports 0 x 0, which ReadBack and RenderModule::ListFrame take as having
    // nothing to work on.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 0;
}

// The caller owns the returned surface and must free it with SDL_FreeSurface.
SDL_Surface* RenderDevice::ReadBack() const {
    int w = 0, h = 0;
    OutputSize(w, h);
    if (w <= 0 || h <= 0) return nullptr;
    // SDL may still hold queued drawing commands; without the flush the surface could lack the
    // latest ones.
    SDL_RenderFlush(renderer_);
    if (surface_) return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // RGBA32 names the byte order R, G, B, A on any machine, so the pixels match the format of the
    // new surface.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}
