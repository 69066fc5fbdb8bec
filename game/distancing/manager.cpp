/*
 * Drives a round from first frame to end through one shared flag: while it is clear, each tick
 * advances the spawn interval and the live score. Ending the round sets the flag, which freezes
 * both.
 */
#include "game/distancing/manager.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/distancing/timer_game.hpp"

void Manager::OnCreate() {
    ClassWide::Keep<&instance>();
    ClassWide::Keep<&gameHasEnded>();
    instance = this;
    gameHasEnded = false;
}

void Manager::OnFirstFrame() {
    timerGame->active = true;
    timerGame->floatClock.isCounting = true;
    MainUIelements->SetActive(true);
}

void Manager::OnFrameTick(float dt) {
    if (gameHasEnded) return;
    elapsed += dt;
    if (elapsed > timeSpawn) {
        elapsed = 0;
        // From 5 seconds the interval goes to 7.5, then 11.25, so additions come just after 5,
        // 12.5 and 23.75 seconds.
        timeSpawn = timeSpawn + timeSpawn * 0.5f;
        SpawnPerson();
    }
    // The score also scales with the spawn interval, so it jumps at each addition: t of 10 gives
    // 25 at an interval of 5, and 37 at 7.5.
    liveScore_ = static_cast<int>(timerGame->t * timeSpawn * 0.5f);
    LiveScoreText->SetText(std::to_string(liveScore_));
}

void Manager::SpawnPerson() {
    if (SpawnPositions.empty())
        throw std::out_of_range("Manager: SpawnPositions holds no entry to add a walker at");
    // The upper end is excluded: with n >= 2 entries the last one is never drawn.
    const int i = Random::Range(0, static_cast<int>(SpawnPositions.size()) - 1);
    const Ref<Transform>& at = SpawnPositions[static_cast<std::size_t>(i)];
    if (!at) throw std::invalid_argument("Manager: SpawnPositions[" + std::to_string(i) + "] is empty");
    Instantiate(personPrefab, at->Position(), Quaternion::identity());
}

void Manager::EndGame() {
    if (gameHasEnded) return;
    // Set before the event is raised, so a listener that calls EndGame again returns at once.
    gameHasEnded = true;
    Log::Info("Game Over");
    telaEndGame->SetActive(true);
    PlaySound.Invoke();
    timerGame->active = false;
    timerGame->floatClock.isCounting = false;
    MainUIelements->SetActive(false);
    ScoreText->SetText("Pontuação\n" + LiveScoreText->GetText());
}
