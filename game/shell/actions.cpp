/*
 * Leaves or restarts a mini-game by plain scene loads; a restart loads the active scene's own
 * build index again.
 */
#include "game/shell/actions.hpp"

#include "engine/scene/scene_manager.hpp"
#include "game/shell/scene_names.hpp"

void Actions::RestartGame() { SceneManager::LoadScene(SceneManager::GetActiveScene().BuildIndex()); }
void Actions::BackToMenu() { SceneManager::LoadScene(SceneNames::kMainMenu); }
void Actions::BackToMenuChoosePhase() { SceneManager::LoadScene(SceneNames::kChoosePhase); }
