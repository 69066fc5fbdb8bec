#pragma once
// The game's engine as tests, benchmarks and the programs set it up.
#include <memory>

class Engine;

/// Adds the modules every run has, in frame order: input, interface and world pointer routing,
/// physics, animation. (A window goes before them; audio and rendering after.)
void AddPlayModules(Engine& engine);
/// A fresh headless game (log and input cleared, the generator seeded) with the play modules and
/// audio, no scene loaded yet.
std::unique_ptr<Engine> MakeHeadlessGame(unsigned long long seed);
