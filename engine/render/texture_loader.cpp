#include "engine/render/texture_loader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"

namespace {

bool IsSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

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
    if (end == text.c_str() || !std::isfinite(v) || v <= 0) return std::nullopt;
    const std::string unit(end);
    static const std::map<std::string, double> perUnit = {
        {"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}};
    const auto it = perUnit.find(unit);
    if (it == perUnit.end()) return std::nullopt;
    return v * it->second;
}

/// The height an SVG gives itself: its root's height, else its view box's.
std::optional<double> SvgHeight(const std::vector<std::uint8_t>& bytes) {
    const std::string text(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(
                                                              std::min<std::size_t>(bytes.size(), 4096)));
    const std::size_t start = text.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    const std::string tag = text.substr(start, text.find('>', start) - start);
    if (auto h = Attribute(tag, "height"))
        if (auto px = Pixels(*h)) return px;
    if (auto box = Attribute(tag, "viewBox")) {
        double v[4] = {};
        const char* p = box->c_str();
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
    const int h = static_cast<int>(std::clamp(std::ceil(height), 1.0, static_cast<double>(kMaxTextureSide)));
    const long long wide = std::min<long long>(
        {kMaxTextureSide, static_cast<long long>(h) * kMaxSvgAspect, kMaxTexturePixels / h});
    // Both bounds given, the picture is fitted inside them keeping its aspect: whatever size it claims,
    // it cannot ask for more pixels than these.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, static_cast<int>(wide), h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        error = IMG_GetError();
        return nullptr;
    }
    if (std::max(s->w, s->h) > static_cast<long long>(std::min(s->w, s->h)) * kMaxSvgAspect) {
        error = "its shape is more than " + std::to_string(kMaxSvgAspect) + " times as long as it is wide";
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

SDL_Surface* Read(const std::string& path, int rasterHeight, std::string& error) {
    Files::ReadResult file = Files::ReadRegular(path, kMaxPictureFileBytes);
    if (file.status != Files::ReadStatus::Ok) {
        error = file.error;
        return nullptr;
    }
    if (IsSvg(path)) return ReadSvg(file.bytes, rasterHeight, error);
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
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
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    const std::string key = path + "#" + std::to_string(IsSvg(path) ? std::max(rasterHeight, 0) : 0);
    if (auto it = cache.find(key); it != cache.end())
        if (auto t = it->second.lock()) return t;
    std::string error;
    SDL_Surface* s = Read(path, rasterHeight, error);
    if (!s) {
        Log::Error("LoadTexture: cannot read '" + path + "': " + error + "; a placeholder is drawn");
        return Placeholder();
    }
    auto t = Texture::FromSurface(s);
    cache[key] = t;
    return t;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path, float pixelsPerUnit, int rasterHeight,
                                   Vector2 pivot) {
    auto s = Sprite::Create(LoadTexture(path, rasterHeight), pixelsPerUnit, pivot);
    s->SetName(path.substr(path.find_last_of("/\\") + 1));
    return s;
}
