#include "content/scenes/scenes.hpp"

namespace Scenes {

void BuildSneezeMask() { BuildPlaceholder("Espirro e máscara"); }

}  // namespace Scenes
