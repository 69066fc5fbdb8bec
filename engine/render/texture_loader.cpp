#include "engine/render/texture_loader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/log.hpp"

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

SDL_Surface* Read(const std::string& path, int rasterHeight) {
    if (!IsSvg(path) || rasterHeight <= 0) return IMG_Load(path.c_str());
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, rasterHeight);
    SDL_RWclose(rw);
    return s;
}
}  // namespace

std::shared_ptr<Texture> LoadTexture(const std::string& path, int rasterHeight) {
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    const std::string key = path + "#" + std::to_string(IsSvg(path) ? std::max(rasterHeight, 0) : 0);
    if (auto it = cache.find(key); it != cache.end())
        if (auto t = it->second.lock()) return t;
    SDL_Surface* s = Read(path, rasterHeight);
    if (!s) {
        Log::Error("LoadTexture: cannot read '" + path + "': " + IMG_GetError());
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
