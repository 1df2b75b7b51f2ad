/*
 * Connects the in-game screen to a match. registerAll binds the class names to components and
 * hands install to the game scenes, which use it for each match they build. install then creates
 * the screen, wraps the match's popups and cameras in HUD versions, gives these to the match and
 * last connects the ball.
 */
#include "ui/hud/ingame_hud.h"

#include "ui/menus/pause_popup.h"

#include "lane/move_ball.h"
#include "match/game.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "profile/constant_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/continue_popup.h"
#include "ui/hud/gameover_popup.h"
#include "ui/hud/hud_cameras.h"
#include "ui/hud/match_popups_ui.h"
#include "ui/hud/script_throws.h"
#include "ui/hud/sponsor_ads.h"
#include "ui/hud/ui_ingame.h"
#include "ui/menus/game_scenes.h"
#include "ui/menus/pause_popup.h"

namespace {

// The class name is the key by which the manager finds the component to add, so it must match the
// name used in the screen's data.
template <typename T>
void bind(const char* className) {
  UIManager::registerClass(className, [](GameObject& object) -> UIScreen& { return object.addComponent<T>(); });
}

/// The ball's calls to the screen, and what it reads of the match.
BallHooks ballHooks(Game& game, UIIngame& screen) {
  BallHooks hooks;
  hooks.currentPlayer = [&game] { return game.currentPlayer; };
  hooks.currentFrame = [&game] { return game.currentFrame; };
  hooks.currentRound = [&game] { return game.currentRound; };
  hooks.showTiltTutorial = [&game] { game.showTiltTutorial(); };
  hooks.isTutorialShown = [&screen] { return screen.isTutorialShown(); };
  hooks.setTutorialStep = [&screen](TUTORIAL_STEP step) { screen.setTutorialStep(step); };
  hooks.showController = [&screen](bool visible) { screen.enableButtonBallController(visible); };
  hooks.setControllerState = [&screen](int direction) { screen.setControllerState(direction); };
  hooks.controlDisableAlert = [&screen] { screen.controlDisableAlert(); };
  hooks.disableTouchTutorialBlink = [&screen] { screen.disableTouchTutorialBlink(); };
  return hooks;
}

Game* matchOf(Scene& scene) {
  GameObject* object = scene.find("Game");
  return object != nullptr ? object->getComponent<Game>() : nullptr;
}

}  // namespace

namespace IngameHud {

void registerAll() {
  bind<UIIngame>("UIIngame");
  bind<GameoverPopup>("GameoverPopup");
  bind<ContinuePopup>("ContinuePopup");
  bind<SponsorPopup>("SponsorPopup");
  GameScenes::matchScreen = install;
  ScriptThrows::install();
  // The pause popup's steering buttons wait while the tutorial shows the steering.
  PausePopup::controlsLocked = [] {
    // Looked up on each call, because the screen may be gone or replaced since registration.
    const UIIngame* screen = UIIngame::Instance();
    return screen != nullptr && screen->isTutorialShown();
  };
}

void install(Scene& scene) {
  Game* game = matchOf(scene);
  // A scene without a match is left as it is, before any screen is made.
  if (game == nullptr) return;
  UIManager& manager = UIManager::Instance();
  UIScreen* made = manager.instantiate(ConstantData::UI_INGAME, false);
  auto* screen = dynamic_cast<UIIngame*>(made);
  if (screen == nullptr) return;  // logged by the manager: the match keeps its headless screen
  manager.registScreen(ConstantData::UI_INGAME, screen);
  GameObject& object = screen->gameObject();
  // The wrappers are built on the parts the match has now, so this must come before
  // setScreenParts, or they could end up wrapping themselves.
  auto& popups = object.addComponent<MatchPopupsUi>(game->parts().popups);
  MatchCameras* cameras = nullptr;
  // A match without cameras gets no wrapper, and null is passed on.
  if (game->parts().cameras != nullptr) cameras = &object.addComponent<HudCameras>(*game->parts().cameras, *screen);
  game->setScreenParts(screen, &popups, cameras);
  // Another kind of ball takes no hooks and is skipped.
  if (auto* ball = dynamic_cast<MoveBall*>(game->parts().ball)) ball->setHooks(ballHooks(*game, *screen));
}

}  // namespace IngameHud
