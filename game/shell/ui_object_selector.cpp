/*
 * Ends the sneeze game, then shows the end-of-game panel.
 */
#include "game/shell/ui_object_selector.hpp"

#include "engine/scene/game_object.hpp"
#include "game/sneeze/sneeze_spawner.hpp"

void UIObjectSelector::SetEndOfGame(GameObject*) {
    SneezeSpawner::EndGame();
    endGameCanvas->SetActive(true);
}
