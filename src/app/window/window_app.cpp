// The windowed game's main loop.
#include "window/window_app.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/art/preview_scene.h"
#include "content/ui/ui_art.h"
#include "content/sound/game_sounds.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/frame_pacer.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/sdl/sdl_input_source.h"
#include "platform/render/gl_renderer.h"
#include "platform/resources/background_saves.h"
#include "platform/resources/content_cache.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "platform/window/png_writer.h"
#include "platform/window/sdl_frame_pacing.h"
#include "platform/window/sdl_window.h"
#include "profile/player_info.h"
#include "services/inapp_manager.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_script_runner.h"
#include "ui/hud/ingame_hud.h"
#include "ui/practice/practice_screens.h"
#include "ui/hud/sponsor_ads.h"
#include "ui/menus/game_scenes.h"
#include "window/match_pause.h"
#include "window/match_runner.h"
#include "window/title_pictures.h"
#include "window/window_script_device.h"
#include "window/window_versus.h"
#include "window/window_session.h"

namespace {

/// A data folder that lives as long as the run.
class ScratchFolder {
 public:
  explicit ScratchFolder(bool wanted) {
    if (!wanted) return;
    char pattern[] = "/tmp/bowling-screenshot-XXXXXX";
    if (mkdtemp(pattern) != nullptr) _path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  bool active() const { return !_path.empty(); }
  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

PreviewOptions previewFor(const AppOptions& options) {
  PreviewOptions preview;
  const int stage = options.stage > 0 ? options.stage : 1;
  preview.bgType = options.bgType >= 0 ? options.bgType : (stage - 1) % 5;
  preview.laneType = options.laneType >= 0 ? options.laneType : (stage - 1) % 5;
  preview.ballType = options.ballType >= 0 ? options.ballType : 0;
  preview.hundredPins = options.mode == 3 || options.bonus;
  preview.obstacles = options.obstacles || (options.mode == 0 && stage > 1);
  return preview;
}


// --frames: the first frame is reported once it is really on screen; returns whether to
// go on.
bool countTimedFrame(GlRenderer& renderer, int drawn, int wanted) {
  if (drawn == 1) {
    renderer.finish();
    std::puts("first frame");
    std::fflush(stdout);
  }
  return drawn < wanted;
}

}  // namespace

int WindowApp::run() {
  const bool screenshot = !_options.screenshot.empty();
  std::optional<UiScript> script;
  if (!_options.script.empty()) {
    std::string error;
    script = UiScript::load(_options.script, error);
    if (!script) {
      std::fprintf(stderr, "bowling: %s\n", error.c_str());
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bowling: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  // Game controllers are a bonus: without them the game plays with the mouse and keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::warning(std::string("no game controllers: ") + SDL_GetError());
  // A screenshot plays on a profile of its own unless a folder is given: the computer's
  // throws are not the player's.
  ScratchFolder screenshotFolder(screenshot && _options.dataDir.empty());
  const std::string dataDir = screenshotFolder.active() ? screenshotFolder.path() : _options.dataDir;
  if (!DataFolder::configure(dataDir)) {
    std::fprintf(stderr, "bowling: cannot use the data folder %s\n", dataDir.c_str());
    SDL_Quit();
    return 1;
  }
  ContentCache::useFolder(DataFolder::path() + "/cache");
  BackgroundSaves::start();
  if (_options.seedGiven) Random::global().seed(_options.seed);
  InappManager::Instance().setTestStore(_options.testStore);
  // The player's profile, as the game loads it at start-up; the sound follows its setting.
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.load();
  profile.muteHook = [](bool muted) { SoundManager::SetMute(muted); };

  WindowSession session(_options);
  SdlWindow window;
  WindowOptions windowOptions = session.windowOptions();
  windowOptions.hidden = screenshot;
  windowOptions.vsync = !screenshot;
  UiArt::registerAll();
  const bool opensAtTitle = !_options.preview && !_options.matchChosen;
  if (opensAtTitle) TitlePictures::makeAhead(windowOptions.width, windowOptions.height);
  if (!window.open(windowOptions)) {
    std::fprintf(stderr, "bowling: %s\n", window.error().c_str());
    SDL_Quit();
    return 1;
  }
  session.attach(window);
  // The screen never dims while the game runs.
  SDL_DisableScreenSaver();
  int status = 0;
  {
    GlRenderer renderer;
    // A screenshot is one frame: the scene's programs are made before it, as a window
    // makes them after its first picture.
    if (!renderer.initialize() || (screenshot && !renderer.prepareScenePrograms())) {
      std::fprintf(stderr, "bowling: the GL renderer cannot start on this display\n");
      window.close();
      SDL_Quit();
      return 1;
    }
    SdlAudioDevice audio;
    // Without a device nothing is heard, so no sound is made at all.
    if (!screenshot && audio.open()) {
      AudioDevice::install(&audio);
      GameSounds::registerInBackground();
    } else if (!screenshot) {
      Log::warning("bowling: " + audio.error() + "; playing without sound");
    }

    std::unique_ptr<Clock> clock;
    if (screenshot) clock = std::make_unique<VirtualClock>();
    else clock = std::make_unique<RealClock>();
    Engine engine(std::move(clock));
    SoundManager::SetMute(!profile.isSound());
    SdlInputSource input;
    input.setScreenSize(static_cast<float>(windowOptions.width), static_cast<float>(windowOptions.height));
    engine.addSystem(input);

    MatchRunner runner(engine, &input, _options);
    WindowVersus versus(_options);
    IngameHud::registerAll();
    PracticeScreens::registerAll();
    SponsorAdService::install();
    GameScenes::registerAll(engine.scenes(), [&runner](Scene& scene) { runner.build(scene); });
    if (_options.preview) {
      const PreviewOptions preview = previewFor(_options);
      engine.scenes().registerScene("GameScene", [preview](Scene& scene) { PreviewScene::build(scene, preview); });
      engine.scenes().loadSceneNow("GameScene");
    } else if (_options.matchChosen) {
      runner.chooseMatchFromOptions();
      engine.scenes().loadSceneNow(MatchRunner::matchScene());
    } else {
      engine.scenes().loadSceneNow(GameScenes::SCENE_LOGO);
    }
    MatchPause pause(input);
    UiSystem ui(renderer);

    if (screenshot) {
      engine.runFor(_options.afterSeconds);
      engine.addSystem(ui);
      engine.addSystem(renderer);
      renderer.setViewport(window.drawableWidth(), window.drawableHeight());
      engine.runFrame();
      renderer.finish();
      std::string error;
      if (!PngWriter::write(_options.screenshot, renderer.width(), renderer.height(), renderer.readPixels(), error)) {
        std::fprintf(stderr, "bowling: %s\n", error.c_str());
        status = 1;
      }
      engine.removeSystem(renderer);
      engine.removeSystem(ui);
    } else {
      engine.addSystem(ui);
      engine.addSystem(renderer);
      WindowScriptDevice device(input, renderer);
      std::unique_ptr<UiScriptRunner> player;
      if (script) player = std::make_unique<UiScriptRunner>(std::move(*script), device);
      // Frames at the display's rate while anything changes, a few a second when not.
      FramePacer& pacer = FramePacer::global();
      // A script takes pictures of what it sees: every frame is drawn while it plays.
      renderer.setSkipUnchangedFrames(!player);
      pacer.setActiveRate(window.refreshRate());
      bool running = true;
      int drawnFrames = 0;
      while (running) {
        SdlFramePacing::waitForNextFrame(pacer);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
          if (event.type == SDL_QUIT) running = false;
          SdlFramePacing::noteEvent(pacer, event);
          if (session.handleEvent(event)) continue;
          input.handleEvent(event);
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(window.handle(), &w, &h);
        input.setScreenSize(static_cast<float>(w), static_cast<float>(h));
        device.setScreenSize(static_cast<float>(w), static_cast<float>(h));
        renderer.setViewport(window.drawableWidth(), window.drawableHeight());
        if (player) player->beforeFrame();
          engine.runFrame();
        device.frameDrawn();
        if (renderer.drewLastFrame()) window.present();
        if (_options.frames > 0 && renderer.drewLastFrame()) running = countTimedFrame(renderer, ++drawnFrames, _options.frames);
        // The title is on screen: now the programs of the lane, before any match needs them.
        if (renderer.drewLastFrame() && !renderer.prepareScenePrograms()) {
          std::fprintf(stderr, "bowling: the GL renderer cannot start on this display\n");
          status = 1;
          running = false;
        }
        if (player) {
          player->afterFrame();
          pacer.markAnimating();
        }
        runner.update();
        versus.update();
        if (Application::quitRequested()) {
          if (player) player->stop("the game was closed");
          running = false;
        }
        if (player && player->finished()) running = false;
      }
      if (player) {
        std::fputs(player->textReport().c_str(), stdout);
        std::fflush(stdout);
        status = status == 0 && player->ok() ? 0 : 1;
      }
      engine.removeSystem(renderer);
      engine.removeSystem(ui);
    }
    // Whatever the way out, the profile and the window's state are on the disk before
    // the window closes.
    profile.save();
    session.save();
    GameSounds::finishMaking();
    AudioDevice::install(nullptr);
  }
  BackgroundSaves::finish();
  window.close();
  SDL_Quit();
  return status;
}
