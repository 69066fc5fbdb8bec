/*
 * Passes scene loads and quitting on to the engine, and on creation reports the active scene
 * through three events. The load without arguments uses the class-wide sceneToLoad, which is 0
 * until something sets it.
 */
#include "game/shell/scene_loader.hpp"

#include "engine/platform/application.hpp"
#include "engine/scene/scene_manager.hpp"

namespace KorvelUtils {

void SceneLoader::OnCreate() {
    ClassWide::Keep<&instance>();
    instance = this;
    onSceneLoaded.Invoke();
    onSceneIDLoaded.Invoke(SceneManager::GetActiveScene().BuildIndex());
    onSceneNameLoaded.Invoke(SceneManager::GetActiveScene().Name());
}

// Nothing reads `instance`, but it must not outlive its component.
void SceneLoader::OnDestroy() {
    // A loader created later has already taken over `instance`, and destroying the older one must
    // not clear it.
    if (instance == this) instance = nullptr;
}

void SceneLoader::LoadScene() { SceneManager::LoadScene(sceneToLoad); }
void SceneLoader::LoadScene(const std::string& sceneName) { SceneManager::LoadScene(sceneName); }
void SceneLoader::LoadScene(int sceneID) { SceneManager::LoadScene(sceneID); }
void SceneLoader::LoadSceneRelative(int offset) {
    SceneManager::LoadScene(SceneManager::GetActiveScene().BuildIndex() + offset);
}
void SceneLoader::QuitApplication() { Application::Quit(); }

}  // namespace KorvelUtils
