/*
 * Covers a scene change with a fade, run as a routine so that LoadScene need not wait for the
 * animation.
 */
#include "game/shell/fade_mgmt.hpp"

#include <stdexcept>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/image.hpp"

void FadeMGMT::LoadScene(int sceneIndex) { StartRoutine(LoadAsynchronously(sceneIndex)); }

void FadeMGMT::DisableScrim() { GetGameObject().SetActive(false); }

Routine FadeMGMT::LoadAsynchronously(int sceneIndex) {
    // DisableScrim leaves this object inactive, so it is switched on before the fade is requested.
    GetGameObject().SetActive(true);
    anim->SetBool("Fade", true);
    Image* image = GetComponent<Image>();
    if (!image) throw std::runtime_error("FadeMGMT needs an image on its own object");
    Ref<Image> img(image);
    // Exactly 1: the fade animation ends on that value.
    WaitUntil opaque{[img] { return img && img->GetColor().a == 1.0f; }};
    co_await opaque;
    SceneManager::LoadScene(sceneIndex);
}
