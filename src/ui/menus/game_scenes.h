// The game's scenes: the logo scene the game opens with, the main menu, the stage select,
// and the two match scenes. Every scene holds the UI root with its screen and popup
// containers; the match scenes get their lane from the builder the executable passes
// (the window dresses it, a headless run does not).
#pragma once

#include <functional>
#include <string>

class Scene;
class SceneManager;

class GameScenes {
 public:
  /// Builds the match of the game-wide mode, stage and bonus flag into a scene.
  using MatchBuilder = std::function<void(Scene&)>;

  static constexpr const char* SCENE_LOGO = "LogoScene";
  static constexpr const char* UI_LOGO = "LogoUI";

  /// Puts the in-game screen into a match scene once its UI root stands (set by the HUD;
  /// unset, a match keeps the screen its builder gave it).
  static inline std::function<void(Scene&)> matchScreen;

  /// Registers every scene and the menus' screen classes.
  static void registerAll(SceneManager& scenes, MatchBuilder buildMatch);
};
