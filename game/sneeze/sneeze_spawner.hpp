#pragma once
// SneezeSpawner: creates the people one by one at the spawn carpet, makes one of them infected,
// and owns the waypoints and the class-wide end-of-game flag of the sneeze-and-mask game.
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"

class SneezeSpawner : public Component {
  public:
    /// The spawner of the loaded scene; empty once it is destroyed.
    static inline Ref<SneezeSpawner> instance;

    /// The person to create; its root carries a SneezerAction.
    Template spawneePrefab;
    /// Where people appear.
    Ref<Transform> spawnCarpet;
    /// Where every new person walks first.
    Ref<Transform> firstWayPoint;
    /// Where people roam; must not be empty.
    std::vector<Ref<Transform>> wayPoints;
    /// People still to be created.
    int spawnAmount = 3;
    /// Infected people the game tolerates; one more ends it.
    int startInfected = 1;
    /// Raised by a spawn request that finds nothing left to create.
    GameEvent<> spawnComplete;
    /// The round is over; read by the people and the masks.
    static inline bool gameEnded = false;
    /// The value of spawnAmount, after its decrement, at which the new person is infected.
    int toSpawnInfected = 0;

    [[nodiscard]] std::string_view TypeName() const override { return "SneezeSpawner"; }

    /// Creates the next person, or raises spawnComplete when none is left or the round is over.
    void SpawnObject();
    /// Stops every person and ends the round; a person without its body is logged and left as it is.
    static void EndGame();

    void OnCreate() override;
    void OnFirstFrame() override;
};
