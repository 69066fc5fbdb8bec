#include "content/scenes/scenes.hpp"

namespace Scenes {

void BuildDistancing() { BuildPlaceholder("Distanciamento"); }

}  // namespace Scenes
