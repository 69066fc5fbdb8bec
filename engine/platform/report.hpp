#pragma once
// What a run reports at exit: the mini-games put their results here when their results open.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

/// What a run reports at exit: the mini-games put their results here when their results open.
class Report {
  public:
    /// Sets the results of one mini-game ("handwashing", "sneeze", "distancing").
    static void SetScore(const std::string& game, nlohmann::json value) { scores_[game] = std::move(value); }
    static const std::map<std::string, nlohmann::json>& Scores() { return scores_; }
    static void Clear() { scores_.clear(); }

  private:
    static inline std::map<std::string, nlohmann::json> scores_;
};
