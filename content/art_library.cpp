/*
 * Loads sprites from the content folder on first request and gives the same shared sprite to later
 * callers.
 */
#include "content/art_library.hpp"

#include <cstdlib>
#include <map>
#include <tuple>

#include "engine/render/texture_loader.hpp"

namespace ArtLibrary {

std::string ContentDir() {
    if (const char* env = std::getenv("HYGIENE_CONTENT")) return env;
    return HYGIENE_CONTENT_DIR;
}

std::shared_ptr<Sprite> Get(const std::string& name, int rasterHeight, float pixelsPerUnit) {
    static std::map<std::tuple<std::string, int, float>, std::shared_ptr<Sprite>> cache;
    // Height and scale belong to the key: one picture asked for at 64 and at 128 pixels makes two
    // entries, both held until the program ends.
    auto key = std::make_tuple(name, rasterHeight, pixelsPerUnit);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto sprite = LoadSprite(ContentDir() + "/art/" + name + ".svg", pixelsPerUnit, rasterHeight);
    cache.emplace(key, sprite);
    return sprite;
}

}  // namespace ArtLibrary
