/*
 * Loads the scene that lies offset places after the active one in build order, and toggles the
 * credits panel.
 */
#include "game/shell/main_menu.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"

void MainMenu::PlayGame() { SceneManager::LoadScene(SceneManager::GetActiveScene().BuildIndex() + offset); }
void MainMenu::ShowCredits() { infoOverlay->SetActive(true); }
void MainMenu::HideCredits() { infoOverlay->SetActive(false); }
