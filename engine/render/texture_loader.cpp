/*
 * Turns picture files into shared textures: the file is read under a size limit, decoded by
 * SDL_image or rasterised if it is an SVG, checked against the size limits and handed to
 * Texture::FromSurface. LoadTexture does this in one call and gives a placeholder when reading
 * fails. SvgRaster spreads the work over repeated Step calls, one band of rows each, and falls
 * back to LoadTexture for pictures it cannot split. Both look up and fill the same cache of weak
 * pointers, so a path and raster height share one texture while somebody holds it.
 */
#include "engine/render/texture_loader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <vector>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"

namespace {

bool IsSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // Taken as unsigned char because tolower is undefined for negative values, which plain char
    // can give for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// A checkerboard of 2 x 2 squares, black at (0, 0) and magenta at (2, 0). Point filtering keeps
// the squares sharp when enlarged.
std::shared_ptr<Texture> Placeholder() {
    auto t = Texture::Create(8, 8, TextureFormat::RGBA32, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            t->SetPixel(x, y, ((x / 2 + y / 2) % 2) ? Color{1, 0, 1, 1} : Color::black());
    t->SetFilterMode(FilterMode::Point);
    t->Apply();
    return t;
}

/// The value of attribute `name` in the tag `tag`, or nothing.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    for (std::size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
        if (at > 0 && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // "stroke-width="
        const std::size_t open = at + name.size() + 1;
        // The value must start with a quote right after the "="; otherwise the attribute counts as
        // absent.
        if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return std::nullopt;
        const std::size_t close = tag.find(tag[open], open + 1);
        if (close == std::string::npos) return std::nullopt;
        return tag.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

/// A length in pixels ("120", "120px", "1.5in"); nothing for relative units and nonsense.
std::optional<double> Pixels(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod also accepts "inf" and "nan", so the value has to be checked for being finite.
    if (end == text.c_str() || !std::isfinite(v) || v <= 0) return std::nullopt;
    // Whatever follows the number must match a unit exactly: "1.5in" gives 1.5 * 96 = 144, while
    // "50%" gives nothing.
    const std::string unit(end);
    static const std::map<std::string, double> perUnit = {
        {"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}};
    const auto it = perUnit.find(unit);
    if (it == perUnit.end()) return std::nullopt;
    return v * it->second;
}

/// The height an SVG gives itself: its root's height, else its view box's.
std::optional<double> SvgHeight(const std::vector<std::uint8_t>& bytes) {
    // Only the first 4096 bytes are searched, so the root tag has to begin within them.
    const std::string text(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(
                                                              std::min<std::size_t>(bytes.size(), 4096)));
    const std::size_t start = text.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    const std::string tag = text.substr(start, text.find('>', start) - start);
    // A height that Pixels rejects, such as "100%", falls through to the view box.
    if (auto h = Attribute(tag, "height"))
        if (auto px = Pixels(*h)) return px;
    if (auto box = Attribute(tag, "viewBox")) {
        double v[4] = {};
        const char* p = box->c_str();
        // Reads four numbers parted by commas or spaces; the last is the height. Fewer than four
        // give no height.
        for (double& x : v) {
            char* end = nullptr;
            x = std::strtod(p, &end);
            if (end == p) return std::nullopt;
            p = end;
            while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
        }
        if (std::isfinite(v[3]) && v[3] > 0) return v[3];
    }
    return std::nullopt;
}

/// Rasterises an SVG `rasterHeight` pixels high (0: its own height), within the size limits.
SDL_Surface* ReadSvg(const std::vector<std::uint8_t>& bytes, int rasterHeight, std::string& error) {
    double height = rasterHeight;
    if (rasterHeight <= 0) {
        const auto own = SvgHeight(bytes);
        if (!own) {
            error = "the picture gives no height";
            return nullptr;
        }
        height = *own;
    }
    // Clamped while still a double, so a huge height cannot overflow the conversion to int.
    // Fractions round up: 10.2 gives 11 rows.
    const int h = static_cast<int>(std::clamp(std::ceil(height), 1.0, static_cast<double>(kMaxTextureSide)));
    const long long wide = std::min<long long>(
        {kMaxTextureSide, static_cast<long long>(h) * kMaxSvgAspect, kMaxTexturePixels / h});
    // Both bounds given, the picture is fitted inside them keeping its aspect: whatever size it claims,
    // it cannot ask for more pixels than these.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, static_cast<int>(wide), h) : nullptr;
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here on success and failure
    // alike.
    if (rw) SDL_RWclose(rw);
    if (!s) {
        error = IMG_GetError();
        return nullptr;
    }
    // Compares by multiplying, which needs no division and treats wide and tall pictures the same.
    if (std::max(s->w, s->h) > static_cast<long long>(std::min(s->w, s->h)) * kMaxSvgAspect) {
        error = "its shape is more than " + std::to_string(kMaxSvgAspect) + " times as long as it is wide";
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

// Weak pointers let a texture go when its last user does. Its entry stays behind, expired, until a
// later load under that key replaces it.
std::map<std::string, std::weak_ptr<Texture>>& LoadedTextures() {
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    return cache;
}

// The height counts only for an SVG: "a.png" at 64 gives "a.png#0", "a.svg" at 64 gives
// "a.svg#64". Zero and negative heights share one key, as ReadSvg treats them alike.
std::string CacheKey(const std::string& path, int rasterHeight) {
    return path + "#" + std::to_string(IsSvg(path) ? std::max(rasterHeight, 0) : 0);
}

/// A number attribute of the root tag in user units (plain or "px"), or nothing.
std::optional<double> PlainNumber(const std::string& tag, const std::string& name) {
    auto v = Attribute(tag, name);
    if (!v) return std::nullopt;
    std::string text = *v;
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "px") == 0) text.resize(text.size() - 2);
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    // Nothing may follow the number, so "120px" passes as 120 but "10in" is refused.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(x) || x <= 0) return std::nullopt;
    return x;
}

/// The root tag without the attribute `name`.
std::string WithoutAttribute(std::string tag, const std::string& name) {
    // After a removal the search goes on from the same place, so repeated attributes go too. A
    // match inside a longer name, such as "stroke-width=", is stepped over.
    for (std::size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
            ++at;
            continue;
        }
        const std::size_t open = at + name.size() + 1;
        const std::size_t close = open < tag.size() ? tag.find(tag[open], open + 1) : std::string::npos;
        if (close == std::string::npos) return tag;
        tag.erase(at, close + 1 - at);
    }
    return tag;
}

// On success the caller owns the surface; on null, `error` holds the reason.
SDL_Surface* Read(const std::string& path, int rasterHeight, std::string& error) {
    Files::ReadResult file = Files::ReadRegular(path, kMaxPictureFileBytes);
    if (file.status != Files::ReadStatus::Ok) {
        error = file.error;
        return nullptr;
    }
    if (IsSvg(path)) return ReadSvg(file.bytes, rasterHeight, error);
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // The 1 makes SDL_image close the stream, whether or not the picture loads.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        error = IMG_GetError();
        return nullptr;
    }
    if (s->w > kMaxTextureSide || s->h > kMaxTextureSide ||
        static_cast<long long>(s->w) * s->h > kMaxTexturePixels) {
        error =
            std::to_string(s->w) + " x " + std::to_string(s->h) + " pixels are more than a picture may have";
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace

std::shared_ptr<Texture> LoadTexture(const std::string& path, int rasterHeight) {
    auto& cache = LoadedTextures();
    const std::string key = CacheKey(path, rasterHeight);
    // An entry whose texture has died fails to lock, and the file is read again.
    if (auto it = cache.find(key); it != cache.end())
        if (auto t = it->second.lock()) return t;
    std::string error;
    SDL_Surface* s = Read(path, rasterHeight, error);
    if (!s) {
        Log::Error("LoadTexture: cannot read '" + path + "': " + error + "; a placeholder is drawn");
        // Not put in the cache, so the next call for this path tries the file again.
        return Placeholder();
    }
    auto t = Texture::FromSurface(s);
    cache[key] = t;
    return t;
}

// ---- An SVG a band of rows at a time ----------------------------------------------------------------
// Each band is the same picture with its view box moved down and cut to the band's rows, drawn at the
// whole picture's scale, so the bands put together are the picture drawn whole.
struct SvgRaster::Bands {
    std::vector<std::uint8_t> bytes;
    // tagEnd is the position of the ">" itself, so text appended to `tag` still lies inside the
    // tag.
    std::size_t tagStart = 0, tagEnd = 0;  // the root tag, "<svg" up to its ">"
    std::string tag;                       // the root tag without its size and view box
    double width = 0, height = 0;          // the size attributes
    double box[4] = {};                    // the view box
    double scale = 0;                      // pixels per unit of the size attributes
    SDL_Surface* whole = nullptr;
    int done = 0;                          // rows drawn
    int rowsPerBand = 0;
    // Freeing null does nothing, which covers a surface that was never made or was handed to the
    // texture.
    ~Bands() { SDL_FreeSurface(whole); }
};

SvgRaster::SvgRaster(std::string path, int rasterHeight, int bands)
    : path_(std::move(path)), rasterHeight_(rasterHeight) {
    // A picture already in memory becomes the result at once, and no bands are set up.
    if (auto held = LoadedTextures().find(CacheKey(path_, rasterHeight_)); held != LoadedTextures().end())
        if ((result_ = held->second.lock())) return;
    // Each early return from here on leaves bands_ empty, which makes Step load the picture whole
    // in one call.
    if (!IsSvg(path_) || rasterHeight_ <= 0 || bands < 2) return;
    Files::ReadResult file = Files::ReadRegular(path_, kMaxPictureFileBytes);
    if (file.status != Files::ReadStatus::Ok) return;  // the whole load says why
    auto b = std::make_unique<Bands>();
    b->bytes = std::move(file.bytes);
    const std::string head(b->bytes.begin(),
                           b->bytes.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(b->bytes.size(), 4096)));
    b->tagStart = head.find("<svg");
    b->tagEnd = b->tagStart == std::string::npos ? std::string::npos : head.find('>', b->tagStart);
    // A root closed by "/>" has no content, and attributes added after its slash would not be
    // valid.
    if (b->tagEnd == std::string::npos || head[b->tagEnd - 1] == '/') return;
    const std::string tag = head.substr(b->tagStart, b->tagEnd - b->tagStart);
    const auto w = PlainNumber(tag, "width"), h = PlainNumber(tag, "height");
    const auto box = Attribute(tag, "viewBox");
    // Bands need plain sizes and a view box to cut up, and the default fitting of one into the
    // other.
    if (!w || !h || !box || Attribute(tag, "preserveAspectRatio")) return;
    const char* p = box->c_str();
    for (double& x : b->box) {
        char* end = nullptr;
        x = std::strtod(p, &end);
        if (end == p || !std::isfinite(x)) return;
        p = end;
        while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
    }
    // Only a view box of the picture's own shape maps rows straight onto rows.
    if (b->box[2] <= 0 || b->box[3] <= 0 || std::abs(b->box[2] / b->box[3] - *w / *h) > 1e-6 * (*w / *h)) return;
    // The size the whole picture would be drawn at (see ReadSvg).
    const int rows = std::clamp(rasterHeight_, 1, kMaxTextureSide);
    const long long wide = std::min<long long>(
        {kMaxTextureSide, static_cast<long long>(rows) * kMaxSvgAspect, kMaxTexturePixels / rows});
    // The smaller factor fits the picture inside both bounds. A picture of 200 x 100 units at 50
    // rows, with enough width allowed, gets scale 0.5 and becomes 100 x 50 pixels.
    b->scale = std::min(static_cast<double>(static_cast<float>(wide) / static_cast<float>(*w)),
                        static_cast<double>(static_cast<float>(rows) / static_cast<float>(*h)));
    const int pw = static_cast<int>(std::ceil(static_cast<float>(*w) * static_cast<float>(b->scale)));
    const int ph = static_cast<int>(std::ceil(static_cast<float>(*h) * static_cast<float>(b->scale)));
    if (pw < 1 || ph < 2 || std::max(pw, ph) > static_cast<long long>(std::min(pw, ph)) * kMaxSvgAspect) return;
    b->whole = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    if (!b->whole) return;
    b->width = *w;
    b->height = *h;
    // Step writes its own values for these three, and an attribute given twice would make the tag
    // invalid.
    b->tag = WithoutAttribute(WithoutAttribute(WithoutAttribute(tag, "width"), "height"), "viewBox");
    // Rounded up so that the bands cover all rows: 100 rows in 8 bands give 107 / 8 = 13 rows
    // each, and the last band has 9.
    b->rowsPerBand = std::max(1, (ph + bands - 1) / bands);
    bands_ = std::move(b);
}

SvgRaster::~SvgRaster() = default;

// Returns false while bands remain and true once result_ is set; further calls then return true at
// once.
bool SvgRaster::Step() {
    if (result_) return true;
    if (!bands_) {
        result_ = LoadTexture(path_, rasterHeight_);
        return true;
    }
    Bands& b = *bands_;
    const int first = b.done, last = std::min(b.whole->h, b.done + b.rowsPerBand);
    // Converts rows to size units and those to view box units. With height 100, box height 50 and
    // scale 2, rows 20 to 40 get a height of 10 and a view box moved down by 5 and 5 high.
    const double unitsPerRow = 1.0 / b.scale, boxPerUnit = b.box[3] / b.height;
    // Six numbers of at most 24 characters each, plus the fixed text, fit in 256.
    char size[256];
    std::snprintf(size, sizeof size, " width=\"%.17g\" height=\"%.17g\" viewBox=\"%.17g %.17g %.17g %.17g\"",
                  b.width, (last - first) * unitsPerRow, b.box[0], b.box[1] + first * unitsPerRow * boxPerUnit,
                  b.box[2], (last - first) * unitsPerRow * boxPerUnit);
    // The new file is the text before the root tag, the stripped tag, this band's attributes, and
    // the rest from the ">" on.
    std::string band(b.bytes.begin(), b.bytes.begin() + static_cast<std::ptrdiff_t>(b.tagStart));
    band += b.tag;
    band += size;
    band.append(b.bytes.begin() + static_cast<std::ptrdiff_t>(b.tagEnd), b.bytes.end());
    SDL_RWops* rw = SDL_RWFromConstMem(band.data(), static_cast<int>(band.size()));
    // A width of 0 leaves the height alone to set the scale.
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 0, last - first) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        // One failed band gives up the rows drawn so far; the whole load then supplies the picture
        // or reports the error.
        bands_.reset();
        result_ = LoadTexture(path_, rasterHeight_);
        return true;
    }
    // Copies alpha as it is; blending onto the transparent surface would alter the pixels.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_Rect at{0, first, s->w, last - first};
    // Cut to the band's rows, so a band that comes out taller cannot spill into the next one.
    SDL_Rect from{0, 0, s->w, last - first};
    SDL_BlitSurface(s, &from, b.whole, &at);
    SDL_FreeSurface(s);
    b.done = last;
    if (b.done < b.whole->h) return false;
    // Someone may have loaded it whole meanwhile; then that one is the picture.
    auto& cache = LoadedTextures();
    const std::string key = CacheKey(path_, rasterHeight_);
    if (auto held = cache.find(key); held != cache.end()) result_ = held->second.lock();
    if (!result_) {
        result_ = Texture::FromSurface(b.whole);
        // FromSurface has taken over and freed the surface, so the pointer is cleared before
        // ~Bands would free it a second time.
        b.whole = nullptr;
        cache[key] = result_;
    }
    bands_.reset();
    return true;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path, float pixelsPerUnit, int rasterHeight,
                                   Vector2 pivot) {
    auto s = Sprite::Create(LoadTexture(path, rasterHeight), pixelsPerUnit, pivot);
    // Names the sprite after the file: "art/hero.png" gives "hero.png". Without a separator
    // find_last_of returns npos, and npos + 1 wraps to 0, keeping the whole path.
    s->SetName(path.substr(path.find_last_of("/\\") + 1));
    return s;
}
