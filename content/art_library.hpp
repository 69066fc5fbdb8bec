#pragma once
// The game's pictures by name ("ui/icon_play" is content/art/ui/icon_play.svg), loaded once and
// shared.
#include <memory>
#include <string>

class Sprite;

namespace ArtLibrary {
/// The picture `name`; SVGs are drawn `rasterHeight` pixels high (0: their own size). A missing
/// file is logged and shows as a checkerboard.
std::shared_ptr<Sprite> Get(const std::string& name, int rasterHeight = 0, float pixelsPerUnit = 100.0f);
/// Where the content folder is (the source tree's, unless HYGIENE_CONTENT overrides it).
std::string ContentDir();
}  // namespace ArtLibrary
