#include "content/scenes/scenes.hpp"

namespace Scenes {

void BuildHandWashing() { BuildPlaceholder("Lavar as mãos"); }

}  // namespace Scenes
