#pragma once
// The game as a program: options, the engine with its modules, the run loop and the report.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct GameOptions {
    bool headless = false;
    std::string scene = "0";
    float seconds = 30.0f;
    std::optional<unsigned long long> seed;
    bool autoplay = false;
    std::string screenshot;
    std::string report;
    std::string dataDir;
    std::string audioCapture;
};

/// Runs the game and returns the process exit code.
int RunGame(const GameOptions& options);
/// The report of the run that just ended (what --report writes).
nlohmann::json LastReport();
