#include "game/shell/actions.hpp"

#include "engine/scene/scene_manager.hpp"

void Actions::RestartGame() { SceneManager::LoadScene(SceneManager::GetActiveScene().BuildIndex()); }
void Actions::BackToMenu() { SceneManager::LoadScene("MenuScene"); }
void Actions::BackToMenuChoosePhase() { SceneManager::LoadScene("MenuScene2"); }
