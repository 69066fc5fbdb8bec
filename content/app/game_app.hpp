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
struct SceneEntry;

/// A scene of `buildList` by build index ("3") or by name ("MenuScene2"); -1 when there is none.
int ResolveScene(const std::vector<SceneEntry>& buildList, const std::string& scene);
int ResolveScene(const Engine& engine, const std::string& scene);
/// The value at fraction `q` (0.5 median, 0.99 p99) of `samples`, nearest rank; 0 when empty.
double Percentile(std::vector<double> samples, double q);

/// Runs the game and returns the process exit code: 0; 1 when a report, screenshot or sound capture
/// asked for was not written whole; 2 for a scene that is not in the build list. SIGINT and SIGTERM
/// end the run between two frames as a quit request would, with everything written.
int RunGame(const GameOptions& options);
/// The report of the run that just ended (what --report writes).
nlohmann::json LastReport();
/// The report's `scores`: every mini-game of the table by its key, null until its round ends.
nlohmann::json ReportScores();
