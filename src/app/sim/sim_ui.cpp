// bowling-sim ui: plays a UI script on the game headless (the same scenes, screens and
// popups as the window, on a virtual clock), or prints the safe area's figures.
#include <cstdio>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "lane/scene/physics_match_scene.h"
#include "match/headless/headless_popups.h"
#include "platform/core/application.h"
#include "platform/core/random.h"
#include "platform/input/scripted_input_source.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_scaler.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/inapp_manager.h"
#include "services/language_choice.h"
#include "sim/sim_command.h"
#include "sim/ui_options.h"
#include "stage/map_tools.h"
#include "ui/framework/ui_safearea.h"
#include "ui/framework/ui_script_device.h"
#include "ui/framework/ui_script_runner.h"
#include "ui/framework/ui_text_binding.h"
#include "ui/hud/ingame_hud.h"
#include "ui/practice/practice_screens.h"
#include "ui/hud/match_autoplay.h"
#include "ui/hud/sponsor_ads.h"
#include "ui/menus/game_scenes.h"
#include "ui/versus/versus_match_setup.h"

namespace {

/// The script's hands on a scripted input: the mouse path, the back key and the tilt.
class HeadlessDevice : public UiScriptDevice {
 public:
  explicit HeadlessDevice(ScriptedInputSource& input) : _input(input) {}

  void pointer(bool down, bool held, bool up, Vector2 at) override { _input.queueMouse(down, held, up, at.x, at.y); }
  void key(const std::string& name) override {
    if (name == "Escape") {
      _input.queueEscape();
      return;
    }
    InputFrame frame;
    frame.screenWidth = _input.screenWidth();
    frame.screenHeight = _input.screenHeight();
    if (name == "Left") frame.acceleration = {-1, 0, 0};
    if (name == "Right") frame.acceleration = {1, 0, 0};
    // The play keys as the window's keyboard gives them: focus steps and taps.
    if (name == "Left") frame.pad.navigate = NavDirection::Left;
    if (name == "Right") frame.pad.navigate = NavDirection::Right;
    if (name == "Up") frame.pad.navigate = NavDirection::Up;
    if (name == "Down") frame.pad.navigate = NavDirection::Down;
    frame.pad.confirmDown = name == "Return" || name == "Space";
    _input.queueFrame(frame);
  }
  Vector2 screenSize() const override { return {_input.screenWidth(), _input.screenHeight()}; }
  // Nothing is drawn headless: a picture step passes without writing.
  void requestShot(const std::string&) override {}
  bool finishShot(std::string&) override { return true; }
  void autoplay(bool on) override { MatchAutoplay::set(on); }

 private:
  ScriptedInputSource& _input;
};

/// The match scenes without a window: the lane's physics, no dressing. Scripts throw by
/// dragging on the lane as a player would, or let the computer throw (autoplay).
class HeadlessMatchScenes {
 public:
  HeadlessMatchScenes(Engine& engine, ScriptedInputSource& input) : _engine(engine), _input(input) {}

  void build(Scene& scene) {
    _match.reset();
    MapTools& map = MapTools::createInScene(scene);
    PhysicsMatchOptions options;
    options.stageBuilder = &map;
    options.turnTimer = VersusMatchSetup::addTurnTimer(scene);
    _match = std::make_unique<PhysicsMatch>(buildPhysicsMatchScene(scene, options));
    map.setGame(_match->game);
    if (_match->game != nullptr && _match->popups != nullptr) VersusMatchSetup::attach(scene, *_match->game, *_match->popups);
    // The computer throws for the players only while the script has autoplay on.
    MatchAutoplay::applyTo(scene);
    // The script's input takes its turn after the match's own scripted source.
    _engine.removeSystem(_input);
    _engine.addSystem(_input);
    Input::install(&_input);
  }

 private:
  Engine& _engine;
  ScriptedInputSource& _input;
  std::unique_ptr<PhysicsMatch> _match;
};

int printLayout(const UiOptions& options) {
  Engine engine;
  ScriptedInputSource input(engine);
  input.setScreenSize(static_cast<float>(options.width), static_cast<float>(options.height));
  engine.runFrame();  // the input of a frame carries the screen size
  engine.activeScene().createObject("Canvas").addComponent<CanvasScaler>();
  UISafearea::resetForTests();
  const Vector2 scaled = UISafearea::scaledResolution();
  const Vector2 shift = UISafearea::shiftValue();
  const Vector2 reference = UISafearea::defaultReferenceResolution();
  nlohmann::ordered_json out{{"referenceResolution", {reference.x, reference.y}},
                     {"scaledResolution", {scaled.x, scaled.y}},
                     {"shiftValue", {shift.x, shift.y}}};
  if (options.json) std::cout << out.dump() << "\n";
  else std::printf("reference %gx%g, scaled %gx%g, shift %g,%g\n", reference.x, reference.y, scaled.x, scaled.y, shift.x, shift.y);
  return 0;
}

void startFirstScene(Engine& engine, const UiOptions& options) {
  if (!options.matchChosen) {
    engine.scenes().loadSceneNow(GameScenes::SCENE_LOGO);
    return;
  }
  GameManager& manager = GameManager::Instance();
  manager.gameMode = options.mode;
  manager.isBonusStage = options.bonus && options.mode == GameManager::GameModeType::STAGE;
  manager.isComputer = true;
  // Past the title, as in the window, the match speaks the player's language.
  LanguageChoice::settle();
  UiTextBinding::followLanguage();
  PlayerInfo::Instance().level = options.stage > 0 ? options.stage : std::min(PlayerInfo::Instance().clearLevel() + 1, ConstantData::MAX_STAGE);
  const bool wide = options.mode == GameManager::GameModeType::PIN_100 || manager.isBonusStage;
  engine.scenes().loadSceneNow(wide ? ConstantData::SCENE_BONUS : ConstantData::SCENE_GAME);
}

int runScript(const UiOptions& options) {
  std::string error;
  auto script = UiScript::load(options.script, error);
  if (!script) return SimCommand::usageError(error);
  if (options.dataDirGiven && !DataFolder::configure(options.dataDir)) {
    return SimCommand::usageError("cannot use the data folder '" + options.dataDir + "'");
  }
  Random::global().seed(options.seed);
  InappManager::Instance().setTestStore(options.testStore);
  Application::reset();
  PlayerInfo::Instance().load();

  Engine engine;
  ScriptedInputSource input(engine);
  input.setScreenSize(static_cast<float>(options.width), static_cast<float>(options.height));
  HeadlessMatchScenes matches(engine, input);
  IngameHud::registerAll();
  PracticeScreens::registerAll();
  SponsorAdService::install();
  GameScenes::registerAll(engine.scenes(), [&matches](Scene& scene) { matches.build(scene); });
  HeadlessDevice device(input);
  UiScriptRunner runner(std::move(*script), device);
  startFirstScene(engine, options);

  while (!runner.finished()) {
    runner.beforeFrame();
    engine.runFrame();
    runner.afterFrame();
    if (Application::quitRequested()) runner.stop("the game was closed");
  }
  // A script may end with the quit it asked for: that is a pass.
  const bool ok = runner.ok();
  PlayerInfo::Instance().save();
  if (options.json) {
    std::cout << runner.json() << "\n";
  } else {
    std::fputs(runner.textReport().c_str(), stdout);
  }
  return ok ? 0 : 1;
}

int run(const std::vector<std::string>& args) {
  std::string error;
  const auto options = parseUiOptions(args, error);
  if (!options) return SimCommand::usageError(error);
  return options->layout ? printLayout(*options) : runScript(*options);
}

}  // namespace

static SimCommand::Registrar registrar("ui", "plays a UI script headless, or prints the UI layout figures", run);
