// The windowed game's main loop.
#include "window/window_app.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "content/art/preview_scene.h"
#include "content/sound/game_sounds.h"
#include "platform/audio/sdl_audio_device.h"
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
#include "platform/window/png_writer.h"
#include "platform/window/sdl_frame_pacing.h"
#include "platform/window/sdl_window.h"
#include "profile/player_info.h"
#include "sound/sound_manager.h"
#include "window/match_pause.h"
#include "window/match_runner.h"
#include "window/score_overlay.h"

namespace {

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
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bowling: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  if (!DataFolder::configure(_options.dataDir)) {
    std::fprintf(stderr, "bowling: cannot use the data folder %s\n", _options.dataDir.c_str());
    SDL_Quit();
    return 1;
  }
  ContentCache::useFolder(DataFolder::path() + "/cache");
  BackgroundSaves::start();
  if (_options.seedGiven) Random::global().seed(_options.seed);
  // The player's profile, as the game loads it at start-up; the sound follows its setting.
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.load();
  profile.muteHook = [](bool muted) { SoundManager::SetMute(muted); };

  SdlWindow window;
  WindowOptions windowOptions;
  windowOptions.width = _options.width;
  windowOptions.height = _options.height;
  windowOptions.hidden = screenshot;
  windowOptions.vsync = !screenshot;
  if (!window.open(windowOptions)) {
    std::fprintf(stderr, "bowling: %s\n", window.error().c_str());
    SDL_Quit();
    return 1;
  }
  int status = 0;
  {
    GlRenderer renderer;
    if (!renderer.initialize()) {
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
    input.setScreenSize(static_cast<float>(_options.width), static_cast<float>(_options.height));
    engine.addSystem(input);

    std::unique_ptr<MatchRunner> runner;
    if (_options.preview) {
      const PreviewOptions preview = previewFor(_options);
      engine.scenes().registerScene("GameScene", [preview](Scene& scene) { PreviewScene::build(scene, preview); });
      engine.scenes().loadSceneNow("GameScene");
    } else {
      runner = std::make_unique<MatchRunner>(engine, &input, _options);
      runner->start();
    }
    SoundManager::PlayBGM(AudioClips::get(SoundNames::BGM_MATCH));
    ScoreOverlay overlay(renderer);
    MatchPause pause(input);

    if (screenshot) {
      engine.runFor(_options.afterSeconds);
      engine.addSystem(renderer);
      renderer.setViewport(window.drawableWidth(), window.drawableHeight());
      overlay.draw();
      engine.runFrame();
      renderer.finish();
      std::string error;
      if (!PngWriter::write(_options.screenshot, renderer.width(), renderer.height(), renderer.readPixels(), error)) {
        std::fprintf(stderr, "bowling: %s\n", error.c_str());
        status = 1;
      }
      engine.removeSystem(renderer);
    } else {
      engine.addSystem(renderer);
      // Frames at the display's rate while anything changes, a few a second when not.
      FramePacer& pacer = FramePacer::global();
      renderer.setSkipUnchangedFrames(true);
      pacer.setActiveRate(window.refreshRate());
      bool running = true;
      int drawnFrames = 0;
      while (running) {
        SdlFramePacing::waitForNextFrame(pacer);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
          if (event.type == SDL_QUIT) running = false;
          SdlFramePacing::noteEvent(pacer, event);
          input.handleEvent(event);
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(window.handle(), &w, &h);
        input.setScreenSize(static_cast<float>(w), static_cast<float>(h));
        renderer.setViewport(window.drawableWidth(), window.drawableHeight());
        overlay.draw();
        if (pause.paused()) overlay.drawPaused();
        engine.runFrame();
        if (renderer.drewLastFrame()) window.present();
        if (_options.frames > 0 && renderer.drewLastFrame()) running = countTimedFrame(renderer, ++drawnFrames, _options.frames);
        if (runner) runner->update();
      }
      engine.removeSystem(renderer);
    }
    runner.reset();
    GameSounds::finishMaking();
    AudioDevice::install(nullptr);
  }
  BackgroundSaves::finish();
  window.close();
  SDL_Quit();
  return status;
}
