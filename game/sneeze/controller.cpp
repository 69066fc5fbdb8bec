/*
 * Resets the shared delay scale on creation, shrinks it on request and checks the infected count
 * against the spawner's limit at each tick, so SneezeSpawner::instance must be set by then.
 */
#include "game/sneeze/controller.hpp"

#include "game/sneeze/sneeze_spawner.hpp"
#include "game/sneeze/sneezer_action.hpp"
#include "korvelutils/collections/collection_core.hpp"

void Controller::OnCreate() { SneezerAction::delayMultiplyer = 1; }

void Controller::MakeGameHarder() {
    // With the default step of 0.9, two calls give 0.9 and then 0.81.
    SneezerAction::delayMultiplyer = SneezerAction::delayMultiplyer * delayMultiplierStep;
}

void Controller::OnFrameTick(float) {
    const int infected = KorvelUtils::CollectionExtension::Count(
        SneezerAction::instanceList, [](const SneezerAction* sa) { return sa->IsInfected(); });
    if (infected > SneezeSpawner::instance->startInfected) endOfGame.Invoke();
}
