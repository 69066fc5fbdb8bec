#pragma once
// Manager: runs a round of the distancing game. It starts the round clock, adds a walker at one of
// its spawn points at growing intervals, shows a live score that grows with time, and ends the
// round once: clock stopped, in-game interface hidden, end screen with the final score, a sound.
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"

class GameObject;
class Text;
class TimerGame;
class Transform;

class Manager : public Component {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "Manager"; }

    /// The manager of the loaded scene; empty once it is destroyed.
    static inline Ref<Manager> instance;
    /// The round is over. Outlives scene loads; reset when a manager is created.
    static inline bool gameHasEnded = false;

    /// The final score on the end screen.
    Ref<Text> ScoreText;
    /// The score shown during play.
    Ref<Text> LiveScoreText;
    /// The in-game interface: shown at the start, hidden at the end.
    Ref<GameObject> MainUIelements;
    Ref<TimerGame> timerGame;
    /// The end screen.
    Ref<GameObject> telaEndGame;
    /// The walker to add; its root carries a MovingObject.
    Template personPrefab;
    /// Raised when the round ends.
    GameEvent<> PlaySound;
    /// Seconds between two added walkers; grows by half at every addition.
    float timeSpawn = 5.0f;
    /// Seconds since the last addition (or the start).
    float elapsed = 0;
    /// Where walkers are added. With n >= 2 entries the last one is never drawn.
    std::vector<Ref<Transform>> SpawnPositions = std::vector<Ref<Transform>>(4);

    /// The live score as last shown (and so the final score once the round has ended).
    [[nodiscard]] int LiveScore() const { return liveScore_; }

    /// Ends the round; later calls do nothing.
    void EndGame();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrameTick(float dt) override;

  private:
    void SpawnPerson();

    int liveScore_ = 0;
};
