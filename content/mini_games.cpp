/*
 * Holds the single table of mini-games and the lookups on it. FindMiniGame turns a scene name into
 * a row, and SceneIndexOf turns a row into a build index from its position. Callers get views and
 * pointers into the table, not copies.
 */
#include "content/mini_games.hpp"

#include "content/autoplay/players.hpp"
#include "content/build_list.hpp"
#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"

namespace Content {

std::span<const MiniGame> MiniGames() {
    // Built on the first call and constant afterwards, so spans and row pointers stay valid.
    // Inserting a row before others shifts their build indices.
    static const std::vector<MiniGame> kGames = {
        {kHandWashingScene,
         Scenes::BuildHandWashing,
         "handwashing",
         "HandWashingButton",
         "Lavar as mãos",
         "handwashing/soap_bubbles",
         Theme::Teal,
         {{"Lavar as mãos", "Lave as mãos em nove passos, por pelo menos 20 segundos."},
          {"Como jogar", "Esfregue o ponto laranja em volta do desenho com o dedo.\nCada volta conta!"}},
         "ChooseGameButton",
         MakeHandWashingPlayer,
         MakeHumanHandWashingPlayer},
        {kSneezeScene,
         Scenes::BuildSneezeMask,
         "sneeze",
         "SneezeButton",
         "Espirro e máscara",
         "masks/surgical_mask",
         Theme::Coral,
         {{"Espirro e máscara", "Quem espirra sem proteção deixa germes no chão."},
          {"Como jogar",
           "Toque em quem vai espirrar para ajudar,\nou arraste uma máscara até o rosto da pessoa."}},
         "ChooseGameButton",
         MakeSneezeMaskPlayer,
         MakeHumanSneezeMaskPlayer},
        {kDistancingScene,
         Scenes::BuildDistancing,
         "distancing",
         "DistancingButton",
         "Distanciamento",
         "distancing/timer_ring_icon_people",
         Theme::Sun,
         {{"Distanciamento", "Quando as pessoas ficam perto demais, o relógio do par corre."},
          {"Como jogar",
           "Arraste as pessoas para longe umas das outras.\nToque duas vezes para colocar a máscara."}},
         "ChooseGameButton",
         MakeDistancingPlayer,
         MakeHumanDistancingPlayer},
    };
    return kGames;
}

const MiniGame* FindMiniGame(const std::string& sceneName) {
    for (const MiniGame& g : MiniGames())
        if (sceneName == g.scene) return &g;
    return nullptr;
}

int SceneIndexOf(const MiniGame& game) {
    // `game` must be a row of the table itself, since a copy lives at another address and the
    // subtraction would be meaningless. The second row, sneeze, gives 3 + 1 = 4.
    return kFirstMiniGameIndex + static_cast<int>(&game - MiniGames().data());
}

}  // namespace Content
