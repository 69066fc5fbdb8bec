#pragma once
// The game as a program: options, the engine with its modules, the run loop and the report.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct GameOptions {
    bool headless = false;
    std::string scene = "0";
    float seconds = 30.0f;
    std::optional<unsigned long long> seed;
    bool autoplay = false;
    /// With autoplay: the players play at a person's pace ("--autoplay human").
    bool humanPlayers = false;
    std::string screenshot;
    std::string report;
    std::string dataDir;
    std::string audioCapture;
    /// The window's (or the offscreen screenshot's) size in pixels.
    int width = 1280;
    int height = 720;
};

class Engine;

/// A scene by build index ("3") or by name ("MenuScene2"); -1 when the name is unknown.
int ResolveScene(const Engine& engine, const std::string& scene);
/// The value at fraction `q` (0.5 median, 0.99 p99) of `samples`, nearest rank; 0 when empty.
double Percentile(std::vector<double> samples, double q);

/// Runs the game and returns the process exit code.
int RunGame(const GameOptions& options);
/// The report of the run that just ended (what --report writes).
nlohmann::json LastReport();
