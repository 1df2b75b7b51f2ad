// Assembling a physics match scene.
#include "lane/scene/physics_match_scene.h"

#include "content/lane/lane_builder.h"
#include "content/lane/lane_physics.h"
#include "input/input_manager.h"
#include "lane/ball_builder.h"
#include "lane/computer.h"
#include "lane/move_ball.h"
#include "lane/finish_line.h"
#include "lane/pin_control.h"
#include "lane/pin_rack_builder.h"
#include "lane/scene/auto_bowler.h"
#include "lane/scene/lane_items.h"
#include "match/game.h"
#include "match/headless/frame_count_override.h"
#include "match/headless/headless_cameras.h"
#include "match/headless/headless_match_ui.h"
#include "match/headless/headless_popups.h"
#include "match/headless/headless_screen.h"
#include "platform/input/scripted_input_source.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "profile/game_manager.h"

// The special members are defaulted here because the header only forward-declares the types its
// unique_ptr members own.
PhysicsMatch::PhysicsMatch() = default;
PhysicsMatch::PhysicsMatch(PhysicsMatch&&) noexcept = default;
PhysicsMatch& PhysicsMatch::operator=(PhysicsMatch&&) noexcept = default;

PhysicsMatch::~PhysicsMatch() {
  // A moved-from match has a null world and must not clear the scene that now belongs to the match
  // it was moved into.
  if (!world || !Engine::hasCurrent()) return;
  // The scene's bodies go before the world they live in.
  Engine& engine = Engine::current();
  // This empties the engine's whole active scene, including objects the builder did not create.
  engine.activeScene().destroyAll();
  engine.activeScene().removeDestroyed();
  // The engine has to let go of the world here, because the unique_ptr frees it as soon as this
  // body ends.
  engine.removeSystem(*world);
}

namespace {

// The hooks hold references, so game and screen must live as long as the ball may call them. The
// values are read at each call, which lets the ball follow the match as players and frames change.
BallHooks ballHooks(Game& game, HeadlessScreen& screen) {
  BallHooks hooks;
  hooks.currentPlayer = [&game] { return game.currentPlayer; };
  hooks.currentFrame = [&game] { return game.currentFrame; };
  hooks.currentRound = [&game] { return game.currentRound; };
  hooks.showTiltTutorial = [&game] { game.showTiltTutorial(); };
  hooks.setTutorialStep = [&screen](TUTORIAL_STEP step) { screen.setTutorialStep(step); };
  return hooks;
}

}  // namespace

// Works from the bottom up: world and input, lane, pins and ball, then the interface, and Game
// once the parts it takes exist. Links that point back to Game (ball hooks, finish line events,
// the racks' player lookup) can only be made after that. An engine must be current before the
// call.
PhysicsMatch buildPhysicsMatchScene(Scene& scene, const PhysicsMatchOptions& options) {
  PhysicsMatch match;
  Engine& engine = Engine::current();
  const GameManager& manager = GameManager::Instance();
  // The hundred-pin mode and the bonus stages play on the field of ten racks.
  const bool hundredPins = manager.gameMode == GameManager::GameModeType::PIN_100 ||
                           (manager.gameMode == GameManager::GameModeType::STAGE && manager.isBonusStage);

  // The engine is given the world by reference. Holding it through a unique_ptr keeps its address
  // unchanged when the match is moved to the caller.
  match.world = std::make_unique<PhysicsWorld>();
  LanePhysics::configureWorld(*match.world);
  engine.addSystem(*match.world);
  match.input = std::make_unique<ScriptedInputSource>(engine);
  InputManager::Instance();

  LaneBuildDef laneDef;
  // Lane and pins are chosen by the same flag, so the field of ten racks gets the bonus lane.
  laneDef.bonus = hundredPins;
  const LaneObjects lane = LaneBuilder::build(scene, laneDef);
  match.lane = std::make_unique<LaneItems>(lane.gutterBlocker, lane.ground);

  if (hundredPins) {
    match.racks = PinRackBuilder::createHundredPinField(scene);
  } else {
    match.racks.push_back(&PinRackBuilder::createTenPinRack(scene));
  }
  FinishLine* finishLine = lane.finishLine != nullptr ? &lane.finishLine->addComponent<FinishLine>() : nullptr;

  BallBuildDef ballDef;
  ballDef.spawnPoint = lane.spawnPoint != nullptr ? &lane.spawnPoint->transform() : nullptr;
  match.ball = &BallBuilder::create(scene, ballDef);

  GameObject& computerObject = scene.createObject("Computer");
  match.computer = &computerObject.addComponent<Computer>();
  const auto& pins = match.racks.front()->_pins;
  // The copy stops at the shorter of the two lists. On the hundred-pin field the computer is still
  // given pins from the first rack only.
  for (std::size_t i = 0; i < match.computer->_pins.size() && i < pins.size(); ++i) match.computer->_pins[i] = pins[i];

  const HeadlessMatchUi ui = addHeadlessMatchUi(scene, options.autoTap, options.continuesToBuy);
  match.screen = ui.screen;
  match.popups = ui.popups;
  match.cameras = ui.cameras;
  MatchStageBuilder* builder = stageBuilderOrFallback(options.stageBuilder, match.ownStageBuilder);

  MatchParts parts;
  parts.ball = match.ball;
  for (PinControl* rack : match.racks) parts.pinControls.push_back(rack);
  parts.mapTools = builder;
  parts.ingameUI = match.screen;
  parts.cameras = match.cameras;
  parts.computer = match.computer;
  parts.popups = match.popups;
  parts.multiTimer = options.turnTimer;
  // Only a raw pointer goes to Game; the match record keeps ownership of the lane items.
  parts.lane = match.lane.get();

  GameObject& gameObject = scene.createObject("Game");
  match.game = &gameObject.addComponent<Game>(parts);
  match.ball->setHooks(ballHooks(*match.game, *match.screen));
  if (finishLine != nullptr) finishLine->setEvents(match.game);
  // The game pointer is copied into the lambda. Capturing match by reference could leave it
  // dangling once this function has returned.
  for (PinControl* rack : match.racks) rack->currentPlayer = [game = match.game] { return game->currentPlayer; };
  // Zero or less adds no override, so the game keeps its own frame count.
  if (options.frames > 0) {
    scene.createObject("FrameCountOverride").addComponent<FrameCountOverride>(*match.game, options.frames);
  }

  GameObject& bowlerObject = scene.createObject("AutoBowler");
  if (options.throws.empty()) {
    match.bowler = &bowlerObject.addComponent<AutoBowler>(*match.game, *match.ball, *match.computer);
  } else {
    // The bowler keeps its own copy of the throws, so the options' list is not needed after this
    // call.
    match.bowler =
        &bowlerObject.addComponent<AutoBowler>(*match.game, *match.ball, *match.input, options.throws);
  }
  return match;
}
