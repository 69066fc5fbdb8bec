/*
 * Wraps a text to its box, renders the lines with SDL_ttf into one white surface and keeps it as a
 * texture in cache_, so a text shown again costs a lookup and a copy. Draw and Prepare both reach
 * the cache through RenderIn and Render; Draw then tints the texture and places it. Measure runs
 * the same WrapLines without making a texture, so its sizes match what is drawn. EndFrame advances
 * frame_, the clock that each entry's lastUsed is compared with, so it has to run once per frame
 * for old texts to leave the cache.
 */
#include "engine/render/text_painter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/sdl_color.hpp"

namespace {
int WrappedAlign(TextAlignX a) {
    switch (a) {
        case TextAlignX::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignX::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

// An empty line, or one that SDL_ttf cannot measure, counts as 0 pixels wide.
int LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    return line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0 ? 0 : w;
}

// Breaks at "\n", then between words wherever a line would pass `maxWidth` pixels (0: no limit).
// A word wider than the limit keeps a line of its own. Breaks consume the space they replace, so
// no line carries a trailing space that would pull it off centre.
std::vector<std::string> WrapLines(TTF_Font* font, std::string_view text, int maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        std::string line;
        // Tells a line with no word yet from one whose first word is empty. For " a" the first
        // word is "", and testing line.empty() instead would lose the leading space.
        bool lineHasWord = false;
        std::size_t pos = 0;
        while (true) {
            std::size_t space = paragraph.find(' ', pos);
            std::string word =
                paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
            // Consecutive spaces give empty words that are joined again: "a  b" splits into "a",
            // "" and "b" and comes back with both spaces.
            std::string candidate = lineHasWord ? line + ' ' + word : line + word;
            if (lineHasWord && maxWidth > 0 && LineWidth(font, candidate) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = std::move(candidate);
            }
            lineHasWord = true;
            if (space == std::string::npos) break;
            pos = space + 1;
        }
        // Pushed even when empty, so "a\n\nb" gives three lines and the result holds at least one
        // line, which Compose needs for its lines.size() - 1.
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Renders each line in white and stacks them, aligned, on one transparent surface.
SDL_Surface* Compose(TTF_Font* font, const std::vector<std::string>& lines, int align) {
    // The step is at least the glyph height, because the plain copy below would overwrite the line
    // above if two lines overlapped.
    const int height = TTF_FontHeight(font), skip = std::max(TTF_FontLineSkip(font), height);
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* s = line.empty()
                             ? nullptr
                             : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) width = std::max(width, s->w);
        // Empty or failed lines are stored as null too, so that the index stays the line number
        // and blank lines keep their height.
        rendered.push_back(s);
    }
    // Three lines with a skip of 20 and a height of 18 need 2 * 20 + 18 = 58 rows.
    const int total = skip * static_cast<int>(lines.size() - 1) + height;
    SDL_Surface* out =
        width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, std::max(total, 1), 32, SDL_PIXELFORMAT_ARGB8888)
                  : nullptr;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        if (out) {
            // In a surface 100 wide, a line of 60 starts at 0 for left, 40 for right and 20 for
            // centre.
            const int x = align == TTF_WRAPPED_ALIGN_LEFT
                              ? 0
                              : (align == TTF_WRAPPED_ALIGN_RIGHT ? width - s->w : (width - s->w) / 2);
            SDL_Rect dst{x, skip * static_cast<int>(i), s->w, s->h};
            // A plain copy keeps the glyphs' own alpha; lines do not overlap.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, out, &dst);
        }
        SDL_FreeSurface(s);
    }
    return out;
}

// At most this many font sizes stay open; a window resized by dragging asks for many.
constexpr std::size_t kMaxFonts = 24;
}  // namespace

TextPainter::TextPainter() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("Text: the font library did not start: ") + TTF_GetError());
}

TextPainter::~TextPainter() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

// RenderIn and Measure check ready_ and a positive size before calling this. The pointer stays
// owned by fonts_ and is good only until a later call finds the map full and closes every font;
// finished textures do not depend on fonts and stay cached.
TTF_Font* TextPainter::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxFonts) {
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!f) {
        if (!reportedMissingFont_) Log::Error(std::string("Text: cannot open the font: ") + TTF_GetError());
        // One report covers every size and weight, so a missing font does not fill the log each
        // frame.
        reportedMissingFont_ = true;
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

TextPainter::Entry* TextPainter::Render(SDL_Renderer* sdl, std::string_view text, const TextStyle& style,
                                        int wrapWidth) {
    // A texture belongs to the renderer that made it, so another renderer starts with an empty
    // cache.
    if (cacheOwner_ != sdl) {
        for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
        cache_.clear();
        cacheOwner_ = sdl;
    }
    const int align = WrappedAlign(style.alignX);
    // The key holds what changes the pixels. Colour is left out because it is applied when
    // drawing, and the text comes last so that a '/' inside it cannot be mistaken for a separator.
    key_.clear();
    key_ += std::to_string(style.pixelSize);
    key_ += '/';
    key_ += style.bold ? 'b' : 'r';
    key_ += '/';
    key_ += std::to_string(wrapWidth);
    key_ += '/';
    key_ += std::to_string(align);
    key_ += '/';
    key_ += text;
    if (auto it = cache_.find(key_); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(style.pixelSize, style.bold);
    if (!font) return nullptr;
    SDL_Surface* s = Compose(font, WrapLines(font, text, wrapWidth), align);
    if (!s) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(sdl, s);
    e.width = s->w;
    e.height = s->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(s);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    // Map entries keep their address when others are added, so the pointer holds until EndFrame
    // drops the entry or the renderer changes.
    return &cache_.emplace(key_, e).first->second;
}

TextPainter::Layout TextPainter::Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth) {
    Layout out;
    TTF_Font* font = ready_ && pixelSize > 0 ? Font(pixelSize, bold) : nullptr;
    if (!font || text.empty()) return out;
    const std::vector<std::string> lines = WrapLines(font, text, wrapWidth);
    const int height = TTF_FontHeight(font);
    out.lineHeight = std::max(TTF_FontLineSkip(font), height);
    out.lines = static_cast<int>(lines.size());
    // The same sum as the surface height in Compose.
    out.height = out.lineHeight * (out.lines - 1) + height;
    for (const std::string& line : lines) out.width = std::max(out.width, LineWidth(font, line));
    return out;
}

TextPainter::Entry* TextPainter::RenderIn(SDL_Renderer* sdl, std::string_view text, Rect& r,
                                          const TextStyle& style) {
    if (!ready_ || text.empty() || style.color.a <= 0 || style.pixelSize <= 0) return nullptr;
    // A box at x 100 with width -50 becomes x 50 with width 50. The box is changed in place
    // because Draw positions the text by it afterwards.
    if (r.width < 0) r.x += r.width, r.width = -r.width;
    if (r.height < 0) r.y += r.height, r.height = -r.height;
    // Rounding down keeps lines from being wrapped wider than the box. A box less than one pixel
    // wide gives 0, which WrapLines takes as no limit.
    return Render(sdl, text, style, static_cast<int>(std::floor(r.width)));
}

void TextPainter::Prepare(SDL_Renderer* sdl, std::string_view text, Rect r, const TextStyle& style) {
    RenderIn(sdl, text, r, style);
}

void TextPainter::Draw(SDL_Renderer* sdl, std::string_view text, Rect r, const TextStyle& style) {
    const Color c = style.color;
    Entry* e = RenderIn(sdl, text, r, style);
    if (!e) return;

    const float w = static_cast<float>(e->width), th = static_cast<float>(e->height);
    float x = style.alignX == TextAlignX::Left
                  ? r.x
                  : (style.alignX == TextAlignX::Right ? r.xMax() - w : r.x + (r.width - w) / 2);
    float top = style.alignY == TextAlignY::Top
                    ? r.y
                    : (style.alignY == TextAlignY::Bottom ? r.yMax() - th : r.center().y - th / 2);
    // Whole pixels keep the glyphs sharp.
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(top)), e->width, e->height};
    const SDL_Color b = ToSDLColor(c);
    // Set on every draw, since one cached texture serves the same text in different colours.
    SDL_SetTextureColorMod(e->texture, b.r, b.g, b.b);
    SDL_SetTextureAlphaMod(e->texture, b.a);
    SDL_RenderCopy(sdl, e->texture, nullptr, &dst);
}

void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // An entry last used in frame 10 survives while frame_ is 130 and goes when it reaches
        // 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}
