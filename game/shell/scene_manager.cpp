/*
 * Both loads log the request and end in FadeTo, which hands the target build index to the
 * overlay's FadeMGMT instead of loading the scene itself.
 */
#include "game/shell/scene_manager.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/shell/fade_mgmt.hpp"

void Scene_Manager::Load_level(int sceneIndex) {
    Log::Info("Load_level: " + std::to_string(sceneIndex));
    FadeTo(sceneIndex);
}

void Scene_Manager::LoadSceneRelative(int offset) {
    Log::Info("LoadSceneRelative: " + std::to_string(offset));
    FadeTo(SceneManager::GetActiveScene().BuildIndex() + offset);
}

void Scene_Manager::FadeTo(int target) {
    if (!loadFade) throw MissingReferenceError("Scene_Manager: loadFade is not set or its object is gone");
    // Switched on before FadeMGMT is used; the overlay stays on if the component turns out to be
    // missing.
    loadFade->SetActive(true);
    FadeMGMT* fade = loadFade->GetComponent<FadeMGMT>();
    if (!fade) throw std::runtime_error("Scene_Manager: loadFade '" + loadFade->Name() + "' has no FadeMGMT");
    fade->LoadScene(target);
}
