// The window's match without a window: the match runner builds the physics lane, the SDL
// input source turns a mouse drag down and flick up into a throw, and the ball rolls.
#include <gtest/gtest.h>

#include <SDL.h>

#include "content/art/ball_art.h"
#include "lane/move_ball.h"
#include "platform/render/mesh_renderer.h"
#include "lane/scene/physics_match_scene.h"
#include "match/game.h"
#include "platform/input/sdl/sdl_input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "profile/player_info.h"
#include "platform/core/time.h"
#include "window/match_pause.h"
#include "window/match_runner.h"
#include "support/sdl_events.h"

namespace {

using SdlEvents::key;
using SdlEvents::window;

SDL_Event mouse(Uint32 type, int x, int y) {
  return type == SDL_MOUSEMOTION ? SdlEvents::mouseMotion(x, y) : SdlEvents::mouseButton(type, SDL_BUTTON_LEFT, x, y);
}

// A fresh profile and the window's SDL input feeding an engine.
class WindowMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerInfo::Instance().resetToFresh();
    input.setScreenSize(540, 960);
    engine.addSystem(input);
  }
  void TearDown() override {
    engine.removeSystem(input);
    Input::install(nullptr);
  }
  // The first stage's match, run through the fly-over and the frame notice until the
  // ball is the player's.
  MoveBall* readyBall(MatchRunner& runner) {
    runner.start();
    if (runner.match() == nullptr || runner.match()->ball == nullptr) return nullptr;
    MoveBall* ball = runner.match()->ball;
    engine.runUntil([&] { return ball->ballStatus() == BallStatus::STAND_BY; }, 60 * 20);
    engine.runFor(0.2);
    return ball->ballStatus() == BallStatus::STAND_BY ? ball : nullptr;
  }
  static AppOptions firstStage() {
    AppOptions options;
    options.stage = 1;
    return options;
  }

  Engine engine;
  SdlInputSource input;
};

void throwWithTheMouse(Engine& engine, SdlInputSource& input) {
  input.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 270, 384));
  engine.runFrame();
  input.handleEvent(mouse(SDL_MOUSEMOTION, 270, 672));  // swing back
  engine.runFrame();
  for (int i = 0; i < 5; ++i) engine.runFrame();
  input.handleEvent(mouse(SDL_MOUSEMOTION, 270, 38));  // flick up
  engine.runFrame();
  input.handleEvent(mouse(SDL_MOUSEBUTTONUP, 270, 38));
  engine.runFrame();
}

void pressEscape(Engine& engine, SdlInputSource& input) {
  input.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE));
  input.handleEvent(key(SDL_KEYUP, SDLK_ESCAPE));
  engine.runFrame();
}

TEST_F(WindowMatch, DragDownAndFlickUpWithTheMouseThrowsTheBall) {
  MatchRunner runner(engine, &input, firstStage());
  MoveBall* ball = readyBall(runner);
  ASSERT_NE(ball, nullptr);
  const float startZ = ball->transform().position().z;
  throwWithTheMouse(engine, input);
  engine.runFor(1.5);
  EXPECT_NE(ball->ballStatus(), BallStatus::STAND_BY);
  EXPECT_GT(ball->transform().position().z, startZ + 10.0f);
}

}  // namespace

namespace {

TEST_F(WindowMatch, AFinishedStageStartsTheNextOne) {
  AppOptions options = firstStage();
  options.autoplay = true;
  MatchRunner runner(engine, nullptr, options);
  runner.start();
  Game* first = runner.match()->game;
  ASSERT_NE(first, nullptr);
  bool ended = false;
  first->matchEnded.add([&](const std::string&) { ended = true; });
  const long long frames = engine.runUntil(
      [&] {
        runner.update();
        return runner.stage() == 2;
      },
      60LL * 60 * 20);
  EXPECT_TRUE(ended);
  ASSERT_EQ(runner.stage(), 2) << "after " << frames << " frames";
  engine.runFrame();  // the scene change happens at the end of a frame
  EXPECT_EQ(PlayerInfo::Instance().level, 2);
  EXPECT_NE(runner.match()->game, nullptr);
}

// Escape pauses and resumes; a paused match takes no throw; a rolling ball is not paused
// by the key, but the window losing focus pauses it and it stays paused on return.
// The window's --ball shows its design on the thrown ball, whichever ball the profile has.
TEST_F(WindowMatch, TheBallLookOptionStaysOnTheBall) {
  AppOptions options = firstStage();
  options.ballType = 4;
  MatchRunner runner(engine, &input, options);
  ASSERT_NE(readyBall(runner), nullptr);
  GameObject* model = runner.match()->ball->gameObject().scene().find("Ball/BallModel");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->getComponent<MeshRenderer>()->material, BallArt::material(4));
}

TEST_F(WindowMatch, EscapePausesAndResumesAndAPausedMatchTakesNoThrow) {
  {
    MatchRunner runner(engine, &input, firstStage());
    MatchPause pause(input);
    MoveBall* ball = readyBall(runner);
    ASSERT_NE(ball, nullptr);
    const float startZ = ball->transform().position().z;

    pressEscape(engine, input);
    ASSERT_TRUE(pause.paused());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    throwWithTheMouse(engine, input);
    engine.runFor(0.5, 30);  // the paused match's time stands still: count frames
    EXPECT_EQ(ball->ballStatus(), BallStatus::STAND_BY);
    EXPECT_NEAR(ball->transform().position().z, startZ, 1e-4f);

    pressEscape(engine, input);
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    throwWithTheMouse(engine, input);
    engine.runFor(0.3);
    ASSERT_EQ(ball->ballStatus(), BallStatus::MOVE);
    pressEscape(engine, input);
    EXPECT_FALSE(pause.paused());

    input.handleEvent(window(SDL_WINDOWEVENT_FOCUS_LOST));
    engine.runFrame();
    EXPECT_TRUE(pause.paused());
    input.handleEvent(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    engine.runFrame();
    EXPECT_TRUE(pause.paused());
    pressEscape(engine, input);
    EXPECT_FALSE(pause.paused());
  }
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace

namespace {

// A versus match in the window: after the player's two balls the computer throws the
// opponent's, as it does headless.
TEST_F(WindowMatch, TheComputerThrowsTheOpponentsBallsInAVersusMatch) {
  AppOptions options;
  options.mode = 2;
  options.autoplay = true;  // the computer's aim plays the local balls too
  MatchRunner runner(engine, &input, options);
  runner.start();
  Game* game = runner.match()->game;
  ASSERT_NE(game, nullptr);
  engine.runUntil([&] { return !game->enemyScore().empty(); }, 60LL * 60 * 3);
  EXPECT_FALSE(game->enemyScore().empty()) << "the opponent never threw";
}

}  // namespace
