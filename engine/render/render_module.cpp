#include "engine/render/render_module.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gizmos.hpp"
#include "engine/render/image_painter.hpp"
#include "engine/render/render_context.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_painter.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_module.hpp"

namespace {

/// An SDL stream that appends to a byte vector: the PNG is made in memory and then written to disk
/// in one checked go, so a full disk is noticed (SDL's own file streams lose errors on close).
SDL_RWops* AppendTo(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        // Appending only: the one position there is, is the end.
        const auto size =
            static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1)->size());
        return (offset == 0 && whence != RW_SEEK_SET) || (whence == RW_SEEK_SET && offset == size) ? size
                                                                                                   : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t n) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), from, from + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

}  // namespace

std::unique_ptr<RenderModule> RenderModule::CreateOffscreen(int width, int height) {
    auto m = std::make_unique<RenderModule>(RenderDevice::CreateOffscreen(width, height));
    Screen::SetSurfaceSize(width, height);
    return m;
}

RenderModule::RenderModule(std::shared_ptr<RenderDevice> device)
    : device_(std::move(device)), text_(std::make_unique<TextPainter>()) {
    if (!device_) throw std::invalid_argument("RenderModule: no device to draw on");
}

RenderModule::~RenderModule() = default;

std::size_t RenderModule::CachedTextCount() const { return text_->CachedCount(); }

void RenderModule::Render() {
    if (Input::GetKeyDown(Key::F1)) Gizmos::SetEnabled(!Gizmos::Enabled());
    DrawFrame();
    if (!device_->IsOffscreen()) SDL_RenderPresent(device_->Renderer());
}

void RenderModule::EndFrame(float) {
    Gizmos::Clear();
    if (drewThisFrame_) text_->EndFrame();
    drewThisFrame_ = false;
}

void RenderModule::DrawFrame() {
    int sw = 0, sh = 0;
    device_->OutputSize(sw, sh);
    if (sw <= 0 || sh <= 0) return;
    // The screen is the game's part of what we draw on; pointer and layout conversions read it.
    if (sw != Screen::surfaceWidth() || sh != Screen::surfaceHeight()) Screen::SetSurfaceSize(sw, sh);
    const int w = Screen::width(), h = Screen::height();

    Camera* camera = Camera::main();
    RenderContext ctx{device_, device_->Renderer(), camera ? WorldView(*camera, w, h) : WorldView(), w, h};
    // Bars beside a letterboxed game are black; the game draws inside its own part only.
    SDL_RenderSetViewport(ctx.sdl, nullptr);
    SDL_RenderSetClipRect(ctx.sdl, nullptr);
    SDL_SetRenderDrawColor(ctx.sdl, 0, 0, 0, 255);
    SDL_RenderClear(ctx.sdl);
    const SDL_Rect area{Screen::offsetX(), sh - Screen::offsetY() - h, w, h};
    SDL_RenderSetViewport(ctx.sdl, &area);
    const SDL_Rect clip{0, 0, w, h};
    SDL_RenderSetClipRect(ctx.sdl, &clip);
    const SDL_Color bg = ToSDLColor(camera ? camera->backgroundColor : Color::black());
    SDL_SetRenderDrawColor(ctx.sdl, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(ctx.sdl, nullptr);
    if (camera) DrawWorld(ctx);
    DrawInterface(ctx);
    if (camera && Gizmos::Enabled()) DrawGizmos(ctx);
    // SDL maps every touch into the viewport set when the touch arrives; between frames it is the
    // whole surface again, so that the window platform alone takes the bars off.
    SDL_RenderSetViewport(ctx.sdl, nullptr);
    SDL_RenderSetClipRect(ctx.sdl, nullptr);
    SDL_RenderFlush(ctx.sdl);
    ++framesDrawn_;
    drewThisFrame_ = true;
}

void RenderModule::DrawWorld(RenderContext& ctx) {
    order_.clear();
    for (Renderer* r : Renderer::All())
        if (r->IsActiveAndEnabled())
            order_.push_back({r->sortingOrder, r->GetTransform().Position().z, r->CreationIndex(), r});
    std::sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;  // farther from the camera first
        return a.creation < b.creation;
    });
    Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    for (const Ordered& o : order_) {
        if (engine)
            engine->Guard(o.renderer, "Draw", [&] { o.renderer->Draw(ctx); });
        else
            o.renderer->Draw(ctx);
    }
}

void RenderModule::DrawInterface(RenderContext& ctx) {
    UIModule::ForEachDrawn([&](Graphic& graphic) {
        Graphic* g = &graphic;
        RectTransform* rt = g->GetRectTransform();
        if (!rt) return;
        if (auto* image = dynamic_cast<Image*>(g)) {
            DrawImage(ctx, *image, rt->ScreenRect());
        } else if (auto* text = dynamic_cast<Text*>(g)) {
            Canvas* canvas = rt->GetCanvas();
            const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
            const int pixels = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale));
            text_->Draw(ctx.sdl, ctx.height, *text, rt->ScreenRect(), pixels);
        }
    });
}

void RenderModule::DrawGizmos(RenderContext& ctx) {
    for (const Gizmos::Line& line : Gizmos::Lines()) {
        const SDL_Color c = ToSDLColor(line.color);
        const Vector2 a = ctx.view.ToPixels(line.from), b = ctx.view.ToPixels(line.to);
        SDL_SetRenderDrawColor(ctx.sdl, c.r, c.g, c.b, c.a);
        SDL_RenderDrawLineF(ctx.sdl, a.x, a.y, b.x, b.y);
    }
}

bool RenderModule::SaveScreenshot(const std::string& path) {
    if (!device_->IsOffscreen() || framesDrawn_ == 0) DrawFrame();
    SDL_Surface* s = device_->ReadBack();
    if (!s) {
        Log::Error("SaveScreenshot: cannot read the frame back: " + std::string(SDL_GetError()));
        return false;
    }
    std::vector<std::uint8_t> png;
    SDL_RWops* out = AppendTo(png);
    const int rc = out ? IMG_SavePNG_RW(s, out, 1) : -1;
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error("SaveScreenshot: cannot make the PNG: " + std::string(IMG_GetError()));
        return false;
    }
    if (const std::string error = Files::WriteAll(path, png); !error.empty()) {
        Log::Error("SaveScreenshot: cannot write '" + path + "': " + error);
        return false;
    }
    return true;
}

Color RenderModule::ReadPixel(int x, int y) const {
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    if (x < 0 || y < 0 || x >= Screen::width() || y >= Screen::height())
        throw std::out_of_range("RenderModule.ReadPixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(Screen::width()) + " x " +
                                std::to_string(Screen::height()) + " screen");
    SDL_RenderFlush(device_->Renderer());
    Uint8 px[4] = {0, 0, 0, 0};
    x += Screen::offsetX();
    const int row = h - 1 - (y + Screen::offsetY());
    if (SDL_Surface* s = device_->Surface()) {
        Uint32 word = 0;
        std::memcpy(&word, static_cast<const Uint8*>(s->pixels) + row * s->pitch + x * 4, 4);
        SDL_GetRGBA(word, s->format, &px[0], &px[1], &px[2], &px[3]);
    } else {
        SDL_Rect r{x, row, 1, 1};
        SDL_RenderReadPixels(device_->Renderer(), &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    }
    return Color::FromBytes(px[0], px[1], px[2], px[3]);
}
