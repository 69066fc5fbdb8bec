#include "game/sneeze/sneeze_spawner.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "game/sneeze/sneezer_action.hpp"

void SneezeSpawner::OnCreate() {
    ClassWide::Keep<&instance>();
    ClassWide::Keep<&gameEnded>();
    instance = this;
    gameEnded = false;
    toSpawnInfected = startInfected;  // replaced on the first frame
}

void SneezeSpawner::OnFirstFrame() { toSpawnInfected = Random::Range(0, spawnAmount - 1); }

void SneezeSpawner::SpawnObject() {
    if (spawnAmount <= 0 || gameEnded) {
        spawnComplete.Invoke();
        return;
    }
    spawnAmount -= 1;
    GameObject& person = Instantiate(spawneePrefab, spawnCarpet->Position(), GetTransform().Rotation());
    if (spawnAmount == toSpawnInfected) {
        SneezerAction* sa = person.GetComponent<SneezerAction>();
        if (!sa)
            throw std::invalid_argument("SneezeSpawner.SpawnObject: the template \"" + spawneePrefab.name +
                                        "\" has no SneezerAction on its root");
        sa->SetIsInfected(true);
    }
    person.GetTransform().SetParent(&GetTransform(), true);
}

void SneezeSpawner::EndGame() {
    // The round ends whatever the scene data: a person without its body is logged and skipped, so
    // the others still stop and the end panel that follows this call still opens.
    for (SneezerAction* sa : SneezerAction::instanceList) {
        if (sa->rigidbodyRef)
            sa->rigidbodyRef->SetVelocity(Vector2::zero());
        else
            Log::Error("SneezeSpawner.EndGame: '" + sa->GetGameObject().Name() +
                       "' has no rigidbodyRef and is not stopped");
    }
    gameEnded = true;
}
