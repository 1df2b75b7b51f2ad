// The window's match without a window: the match runner builds the physics lane, the SDL
// input source turns a mouse drag down and flick up into a throw, and the ball rolls.
#include <gtest/gtest.h>

#include <SDL.h>

#include "lane/move_ball.h"
#include "lane/scene/physics_match_scene.h"
#include "match/game.h"
#include "platform/input/sdl/sdl_input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "profile/player_info.h"
#include "window/match_runner.h"

namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

TEST(WindowMatch, DragDownAndFlickUpWithTheMouseThrowsTheBall) {
  PlayerInfo::Instance().resetToFresh();
  Engine engine;
  SdlInputSource input;
  input.setScreenSize(540, 960);
  engine.addSystem(input);
  AppOptions options;
  options.stage = 1;
  {
    MatchRunner runner(engine, &input, options);
    runner.start();
    ASSERT_NE(runner.match(), nullptr);
    MoveBall* ball = runner.match()->ball;
    ASSERT_NE(ball, nullptr);
    // The fly-over and the frame notice, then the ball is the player's.
    engine.runUntil([&] { return ball->ballStatus() == BallStatus::STAND_BY; }, 60 * 20);
    ASSERT_EQ(ball->ballStatus(), BallStatus::STAND_BY);
    engine.runFor(0.2);
    const float startZ = ball->transform().position().z;

    input.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 270, 384));
    engine.runFrame();
    input.handleEvent(mouse(SDL_MOUSEMOTION, 270, 672));  // swing back
    engine.runFrame();
    for (int i = 0; i < 5; ++i) engine.runFrame();
    input.handleEvent(mouse(SDL_MOUSEMOTION, 270, 38));  // flick up
    engine.runFrame();
    input.handleEvent(mouse(SDL_MOUSEBUTTONUP, 270, 38));
    engine.runFrame();
    engine.runFor(1.5);
    EXPECT_NE(ball->ballStatus(), BallStatus::STAND_BY);
    EXPECT_GT(ball->transform().position().z, startZ + 10.0f);
  }
  engine.removeSystem(input);
  Input::install(nullptr);
}

}  // namespace

namespace {

TEST(WindowMatch, AFinishedStageStartsTheNextOne) {
  PlayerInfo::Instance().resetToFresh();
  Engine engine;
  AppOptions options;
  options.stage = 1;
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

}  // namespace
