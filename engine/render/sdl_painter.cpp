/*
 * Turns painter calls into SDL calls, either at once or through a recorded list. Without reuse,
 * each public drawing method goes straight to SDL. With reuse, BeginFrame opens frame_, the
 * drawing methods append commands to it, and FinishFrame compares it with shown_ and replays it
 * only when they differ. Both routes end in the same Run methods and text painter, so a replayed
 * frame looks like one drawn directly. The flag open_ picks the route for each call.
 */
#include "engine/render/sdl_painter.hpp"

#include <stdexcept>
#include <string>

#include "engine/render/render_device.hpp"
#include "engine/render/texture.hpp"

namespace {
// SDL keeps these values on the texture between draws, so they are set afresh for each quad, even
// for a plain white tint.
void Modulate(SDL_Texture* t, Color c) {
    const SDL_Color s = ToSDLColor(c);
    SDL_SetTextureColorMod(t, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t, s.a);
}
}  // namespace

void SdlPainter::Frame::Clear() {
    targetWidth = targetHeight = 0;
    targetEpoch = ~0ull;  // no epoch: a cleared frame never equals a listed one
    area = {};
    background = {};
    commands.clear();
    vertices.clear();
    indices.clear();
    text.clear();
}

SdlPainter::SdlPainter(std::shared_ptr<RenderDevice> device)
    : device_(std::move(device)), sdl_(device_ ? device_->Renderer() : nullptr) {
    // The initialiser list has already run by now, which is why it tests device_ itself before
    // asking for the renderer.
    if (!device_) throw std::invalid_argument("SdlPainter: no device to draw on");
}

SdlPainter::~SdlPainter() = default;

// Drops a half-listed frame as well as the remembered one, so after a switch the next finished
// frame is drawn whatever it holds.
void SdlPainter::SetReuseUnchangedFrames(bool reuse) {
    reuse_ = reuse;
    open_ = false;
    frame_.Clear();
    shown_.Clear();
}

void SdlPainter::BeginFrame(RectInt area, Color background, const WorldView& view) {
    SetFrame(view, area.width, area.height);
    if (!reuse_) {
        RunBegin(area, background);
        return;
    }
    frame_.Clear();
    device_->OutputSize(frame_.targetWidth, frame_.targetHeight);
    // Size and epoch take part in the comparison: a resized target or a new epoch forces a redraw
    // even when the commands are identical.
    frame_.targetEpoch = device_->ShownFrameEpoch();
    frame_.area = area;
    frame_.background = background;
    open_ = true;
}

bool SdlPainter::FinishFrame() {
    if (!reuse_) {
        RunFinish();
        return true;
    }
    if (!open_) return false;
    open_ = false;
    // An unchanged frame stays in frame_ until the next BeginFrame clears it; shown_ still
    // describes what is on the target.
    if (frame_ == shown_) return false;
    Replay(frame_);
    // The drawn list becomes the one to compare with, and the older list's buffers are taken over
    // for the next listing, which saves allocations.
    std::swap(frame_, shown_);
    frame_.Clear();
    return true;
}

// Leaves shown_ alone, because nothing reached the target: the next frame is still compared with
// the last one really drawn.
bool SdlPainter::PrepareFrame() {
    if (!open_) return false;
    open_ = false;
    for (const Command& c : frame_.commands)
        if (c.kind == Kind::Text) text_.Prepare(sdl_, frame_.TextOf(c), c.rect, c.style);
    frame_.Clear();
    return true;
}

// Runs the commands in the order they were listed, since later drawing covers earlier drawing. It
// calls the Run methods and not the public ones, which would bind textures again.
void SdlPainter::Replay(const Frame& f) {
    RunBegin(f.area, f.background);
    for (const Command& c : f.commands) {
        switch (c.kind) {
            case Kind::Fill:
                RunFill(c.rect, c.color);
                break;
            case Kind::Quad:
                RunQuad(c.gpu, c.quad);
                break;
            case Kind::Triangles:
                RunTriangles(c.gpu, std::span(f.vertices).subspan(c.first, c.count),
                             std::span(f.indices).subspan(c.firstIndex, c.indexCount));
                break;
            case Kind::Line:
                RunLine(c.from, c.to, c.color);
                break;
            case Kind::Text:
                text_.Draw(sdl_, f.TextOf(c), c.rect, c.style);
                break;
        }
    }
    RunFinish();
}

void SdlPainter::RunBegin(RectInt area, Color background) {
    SDL_RenderSetViewport(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(sdl_, &viewport);
    // SDL measures the clip rectangle from the viewport's corner, so it starts at 0, 0 even when
    // the area does not. An area at 100, 0 of 800 x 600 gets the clip 0, 0, 800 x 600.
    const SDL_Rect clip{0, 0, area.width, area.height};
    SDL_RenderSetClipRect(sdl_, &clip);
    const SDL_Color bg = ToSDLColor(background);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(sdl_, nullptr);
}

void SdlPainter::RunFinish() {
    // SDL maps every touch into the viewport set when the touch arrives; between frames it is the
    // whole surface again, so that the window platform alone takes the bars off.
    SDL_RenderSetViewport(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    // SDL may queue drawing calls; the flush hands them over now, without presenting.
    SDL_RenderFlush(sdl_);
}

void SdlPainter::FillQuad(Rect target, Color color) {
    if (!open_) {
        RunFill(target, color);
        return;
    }
    Command c;
    c.kind = Kind::Fill;
    c.rect = target;
    c.color = color;
    frame_.commands.push_back(c);
}

void SdlPainter::RunFill(Rect target, Color color) {
    const SDL_Color c = ToSDLColor(color);
    const SDL_FRect dst{target.x, target.y, target.width, target.height};
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &dst);
}

void SdlPainter::DrawQuad(Texture& texture, const TexturedQuad& q) {
    // Binding happens while listing, not at replay, so the serial stored below belongs to the copy
    // that will be drawn.
    SDL_Texture* gpu = texture.Bind(device_);
    if (!gpu) return;
    if (!open_) {
        RunQuad(gpu, q);
        return;
    }
    Command c;
    c.kind = Kind::Quad;
    c.quad = q;
    c.gpu = gpu;
    c.serial = texture.GpuSerial();
    // The filter changes the pixels without changing the picture, so it must be part of the
    // comparison.
    c.filter = static_cast<int>(texture.filterMode());
    frame_.commands.push_back(c);
}

void SdlPainter::RunQuad(SDL_Texture* gpu, const TexturedQuad& q) {
    Modulate(gpu, q.tint);
    SDL_Rect src{};
    if (q.source) src = {q.source->x, q.source->y, q.source->width, q.source->height};
    const SDL_Rect* from = q.source ? &src : nullptr;
    const SDL_FRect dst{q.target.x, q.target.y, q.target.width, q.target.height};
    if (q.angle == 0.0f && !q.flipX && !q.flipY) {
        SDL_RenderCopyF(sdl_, gpu, from, &dst);
        return;
    }
    // SDL takes the turning centre in pixels from the top-left corner of dst, the same measure as
    // the quad's pivot.
    const SDL_FPoint center{q.pivot.x, q.pivot.y};
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise.
    SDL_RenderCopyExF(sdl_, gpu, from, &dst, -q.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::DrawTriangles(Texture* texture, std::span<const PaintVertex> vertices,
                               std::span<const int> indices) {
    // Indices are checked before anything is bound or listed, so a bad call throws without leaving
    // a partial command. With 4 vertices, 0 to 3 are accepted and 4 throws.
    const int n = static_cast<int>(vertices.size());
    for (int i : indices)
        if (i < 0 || i >= n)
            throw std::out_of_range("Painter.DrawTriangles: index " + std::to_string(i) + " is outside the " +
                                    std::to_string(n) + " vertices");
    if (indices.size() < 3) return;
    SDL_Texture* gpu = nullptr;
    if (texture) {
        gpu = texture->Bind(device_);
        if (!gpu) return;
    }
    if (!open_) {
        RunTriangles(gpu, vertices, indices);
        return;
    }
    Command c;
    c.kind = Kind::Triangles;
    c.gpu = gpu;
    if (texture) {
        c.serial = texture->GpuSerial();
        c.filter = static_cast<int>(texture->filterMode());
    }
    // Indices stay relative to their own call and are not shifted. If an earlier call listed 4
    // vertices, this one gets first = 4, and Replay passes the part starting there, so index 0
    // still means this call's first vertex.
    c.first = frame_.vertices.size();
    c.count = vertices.size();
    c.firstIndex = frame_.indices.size();
    c.indexCount = indices.size();
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
    frame_.indices.insert(frame_.indices.end(), indices.begin(), indices.end());
    frame_.commands.push_back(c);
}

void SdlPainter::RunTriangles(SDL_Texture* gpu, std::span<const PaintVertex> vertices, std::span<const int> indices) {
    if (gpu) {
        // The corners' colours tint the picture; the texture itself is drawn as it is.
        SDL_SetTextureColorMod(gpu, 255, 255, 255);
        SDL_SetTextureAlphaMod(gpu, 255);
    }
    // Converts into the shared buffer, whose contents are needed only until the SDL call below
    // returns.
    vertices_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const PaintVertex& v = vertices[i];
        vertices_[i] = {{v.position.x, v.position.y}, ToSDLColor(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(sdl_, gpu, vertices_.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlPainter::DrawLine(Vector2 from, Vector2 to, Color color) {
    if (!open_) {
        RunLine(from, to, color);
        return;
    }
    Command c;
    c.kind = Kind::Line;
    c.from = from;
    c.to = to;
    c.color = color;
    frame_.commands.push_back(c);
}

void SdlPainter::RunLine(Vector2 from, Vector2 to, Color color) {
    const SDL_Color c = ToSDLColor(color);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(sdl_, from.x, from.y, to.x, to.y);
}

void SdlPainter::DrawText(std::string_view text, Rect box, const TextStyle& style) {
    if (!open_) {
        text_.Draw(sdl_, text, box, style);
        return;
    }
    Command c;
    c.kind = Kind::Text;
    c.rect = box;
    c.style = style;
    // The characters are copied because the caller's view may not last until FinishFrame. An
    // offset is kept instead of a pointer, as appending can move the buffer: after "Hi", the text
    // "Score" gets first 2 and count 5.
    c.first = frame_.text.size();
    c.count = text.size();
    frame_.text.append(text);
    frame_.commands.push_back(c);
}
