/*
 * Wires a match from the bottom up: the racks come first because the ball takes their list, then
 * the ball that the bowler throws, and the Game once MatchParts is filled in. The scene owns the
 * components it creates, while the computer and a fallback stage builder belong to the returned
 * record. MatchParts carries plain pointers to those two, so the caller has to keep the record for
 * as long as the match runs.
 */
#include "match/headless/headless_match_scene.h"

#include "match/game.h"
#include "match/headless/frame_count_override.h"
#include "match/headless/headless_cameras.h"
#include "match/headless/headless_match_ui.h"
#include "match/headless/headless_popups.h"
#include "match/headless/headless_screen.h"
#include "match/headless/scripted_ball.h"
#include "match/headless/scripted_bowler.h"
#include "match/headless/straight_computer.h"
#include "platform/scene/scene.h"
#include "profile/game_manager.h"


// These members are defaulted here because the header only forward-declares the types behind the
// two unique_ptr members, and destroying them needs the complete types.
HeadlessMatch::HeadlessMatch() = default;
HeadlessMatch::~HeadlessMatch() = default;
HeadlessMatch::HeadlessMatch(HeadlessMatch&&) noexcept = default;
HeadlessMatch& HeadlessMatch::operator=(HeadlessMatch&&) noexcept = default;

HeadlessMatch buildHeadlessMatch(Scene& scene, RollScript& script, const HeadlessMatchOptions& options) {
  HeadlessMatch match;
  // The hundred-pin mode and the bonus stages play on the field of ten racks.
  const GameManager& manager = GameManager::Instance();
  const bool hundredPins = manager.gameMode == GameManager::GameModeType::PIN_100 ||
                           (manager.gameMode == GameManager::GameModeType::STAGE && manager.isBonusStage);

  std::vector<ScriptedPinRack*> racks;
  const int rackCount = hundredPins ? 10 : 1;
  for (int i = 0; i < rackCount; ++i) {
    GameObject& rackObject = scene.createObject(rackCount == 1 ? "PinRack" : "PinRack" + std::to_string(i + 1));
    // With ten racks the first pin numbers are 1, 11, 21 and so on up to 91; a lone rack starts at
    // 1.
    racks.push_back(&rackObject.addComponent<ScriptedPinRack>(1 + 10 * i));
  }

  GameObject& ballObject = scene.createObject("Ball");
  match.ball = &ballObject.addComponent<ScriptedBall>(script, racks);
  ballObject.addComponent<ScriptedBowler>(*match.ball);

  const HeadlessMatchUi ui = addHeadlessMatchUi(scene, options.autoTap, options.continuesToBuy);
  match.screen = ui.screen;
  match.popups = ui.popups;
  match.cameras = ui.cameras;
  // A fallback lives on the heap, so this pointer stays valid when the record that owns it is
  // moved.
  MatchStageBuilder* builder = stageBuilderOrFallback(options.stageBuilder, match.ownStageBuilder);
  match.computer = std::make_unique<StraightComputer>();

  MatchParts parts;
  parts.ball = match.ball;
  for (ScriptedPinRack* rack : racks) parts.pinControls.push_back(rack);
  parts.mapTools = builder;
  parts.ingameUI = match.screen;
  parts.cameras = match.cameras;
  parts.computer = match.computer.get();
  parts.popups = match.popups;
  parts.multiTimer = options.turnTimer;

  GameObject& gameObject = scene.createObject("Game");
  match.game = &gameObject.addComponent<Game>(parts);
  if (options.frames > 0) {
    scene.createObject("FrameCountOverride").addComponent<FrameCountOverride>(*match.game, options.frames);
  }
  return match;
}
