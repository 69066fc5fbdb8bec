/*
 * Sends a finished round's numbers to the report and its score to the best-score store.
 */
#include "game/shell/round_result.hpp"

#include "engine/platform/report.hpp"
#include "game/shell/best_score.hpp"

namespace RoundResults {

bool Finish(const std::string& game, const RoundResult& result) {
    nlohmann::json report = result.details.is_object() ? result.details : nlohmann::json::object();
    // Written after the details are copied, so these two replace entries of the same name.
    report["score"] = result.score;
    report["seconds"] = result.seconds;
    Report::SetScore(game, std::move(report));
    return BestScore::Submit(game, result.score);
}

}  // namespace RoundResults
