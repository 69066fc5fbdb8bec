/*
 * Freezes and continues a round through the time scale, the panel and a list of components. Pause
 * records in switchedOff_ what it disabled and Resume enables just that, while paused_ makes
 * repeated calls harmless. The keys toggle, but losing focus or going to the background only
 * pauses, and regaining them does not resume.
 */
#include "game/shell/pause_menu.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

void PauseMenu::OnCreate() { Time::SetTimeScale(1); }  // a round always starts running

bool PauseMenu::Blocked() const {
    for (const Ref<GameObject>& b : blockers)
        if (b && b->ActiveInHierarchy()) return true;
    return false;
}

void PauseMenu::Pause() {
    if (paused_ || Blocked()) return;
    paused_ = true;
    Time::SetTimeScale(0);
    // Components that are already off are not recorded, so Resume does not switch on what the
    // round had disabled itself.
    for (const Ref<Component>& c : disableWhilePaused)
        if (Component* comp = c.Get(); comp && comp->Enabled()) {
            comp->SetEnabled(false);
            switchedOff_.emplace_back(comp);
        }
    if (GameObject* p = panel.Get()) p->SetActive(true);
    onPause.Invoke();
}

void PauseMenu::Resume() {
    if (!paused_) return;
    paused_ = false;
    Time::SetTimeScale(1);
    for (const Ref<Component>& c : switchedOff_)
        if (Component* comp = c.Get()) comp->SetEnabled(true);
    switchedOff_.clear();
    if (GameObject* p = panel.Get()) p->SetActive(false);
    onResume.Invoke();
}

void PauseMenu::OnFrameTick(float) {
    if (!Input::GetKeyDown(Key::Escape) && !Input::GetKeyDown(Key::Back)) return;
    if (paused_)
        Resume();
    else
        Pause();
}

void PauseMenu::OnApplicationFocus(bool focused) {
    if (!focused) Pause();
}

void PauseMenu::OnApplicationPause(bool paused) {
    if (paused) Pause();
}

void PauseMenu::OnDestroy() {
    // Leaving the scene from the panel must not leave the next one frozen.
    if (paused_) Time::SetTimeScale(1);
}
