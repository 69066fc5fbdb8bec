#include "content/build_list.hpp"

#include "content/scenes/scenes.hpp"

namespace Content {

std::vector<SceneEntry> BuildList() {
    return {
        {"Splash", Scenes::BuildSplash},         {"MenuScene", Scenes::BuildMainMenu},
        {"MenuScene2", Scenes::BuildPhaseMenu},  {kHandWashingScene, Scenes::BuildHandWashing},
        {kSneezeScene, Scenes::BuildSneezeMask}, {kDistancingScene, Scenes::BuildDistancing},
    };
}

}  // namespace Content
