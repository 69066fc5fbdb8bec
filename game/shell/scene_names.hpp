#pragma once
// The names of the two menu scenes, which the in-game commands load by name and the build list
// gives to its menu entries.

namespace SceneNames {
inline constexpr const char* kSplash = "Splash";
/// The main menu.
inline constexpr const char* kMainMenu = "MenuScene";
/// The menu where a mini-game is chosen.
inline constexpr const char* kChoosePhase = "MenuScene2";
}  // namespace SceneNames
