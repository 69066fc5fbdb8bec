#pragma once
// The one way a finished round leaves a mini-game: the numbers its end screen shows go to the run's
// report and to the kept best score.
#include <string>

#include <nlohmann/json.hpp>

/// What a round held when it ended.
struct RoundResult {
    /// The round's score, as its end screen shows it.
    int score = 0;
    /// How long the round lasted, in seconds of play.
    float seconds = 0;
    /// Further numbers the mini-game's results show (a score table, counts), reported as they are.
    nlohmann::json details = nlohmann::json::object();
};

namespace RoundResults {
/// Reports `result` under `game` ("handwashing": {"score", "seconds", details...}) and keeps the
/// score as the best when it beats the kept one. True when it is a new best.
bool Finish(const std::string& game, const RoundResult& result);
}  // namespace RoundResults
