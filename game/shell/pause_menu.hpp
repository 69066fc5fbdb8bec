#pragma once
// PauseMenu: holds a round still and lets the player out of it. Pausing stops game time
// (Time::timeScale 0), shows the pause panel and switches off the components that read the pointer
// on their own; continuing undoes both. Escape and the phone's Back open and close the panel;
// losing the focus or going to the background pauses. While a blocker is shown (the end screen, a
// panel before the round starts) there is no round to pause.
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"

class PauseMenu : public Component {
  public:
    /// The pause panel, shown while paused (scene data builds it hidden).
    Ref<GameObject> panel;
    /// Objects during whose display nothing pauses.
    std::vector<Ref<GameObject>> blockers;
    /// Components switched off while paused (those enabled at the time) and back on after.
    std::vector<Ref<Component>> disableWhilePaused;
    GameEvent<> onPause;
    GameEvent<> onResume;

    [[nodiscard]] bool IsPaused() const { return paused_; }
    /// Pauses, unless already paused or a blocker is shown.
    void Pause();
    /// Continues the round.
    void Resume();

    void OnCreate() override;
    void OnFrameTick(float dt) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    [[nodiscard]] bool Blocked() const;
    bool paused_ = false;
    std::vector<Ref<Component>> switchedOff_;
};
