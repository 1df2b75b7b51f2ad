// The window's screenshot: the game renders the stage lane (under Xvfb, or SDL's
// offscreen driver without a display) and the picture shows the wooden lane where the
// lane is.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <glm/glm.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::string displayPrefix() {
  if (std::getenv("DISPLAY") != nullptr) return "";
  if (std::system("command -v xvfb-run > /dev/null 2>&1") == 0) return "xvfb-run -a ";
  return "SDL_VIDEODRIVER=offscreen ";
}

struct Picture {
  SDL_Surface* surface = nullptr;
  ~Picture() {
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  // Mean colour of the box between the fractions of width and height given.
  glm::vec3 mean(float x0, float x1, float y0, float y1) const {
    const int w = surface->w, h = surface->h;
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y) {
      for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        r += p[0];
        g += p[1];
        b += p[2];
        ++n;
      }
    }
    return glm::vec3(r, g, b) / static_cast<float>(n);
  }
};


}  // namespace

TEST(Screenshot, TheLaneIsDrawnAndItsWoodStandsWhereTheLaneIs) {
  const std::string file = testing::TempDir() + "bowling_shot_" + std::to_string(getpid()) + ".png";
  const std::string command = "SDL_AUDIODRIVER=dummy " + displayPrefix() + "\"" + BOWLING_EXE + "\" --screenshot \"" + file +
                              "\" --mode stage --stage 1 --after-seconds 4.6 --size 360x640 --data-dir \"" +
                              testing::TempDir() + "bowling_shot_data\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  Picture picture;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture.surface, nullptr);
  EXPECT_EQ(picture.surface->w, 360);
  EXPECT_EQ(picture.surface->h, 640);

  // Not blank: the picture has light and dark parts.
  const glm::vec3 top = picture.mean(0.0f, 1.0f, 0.15f, 0.35f);
  const glm::vec3 bottom = picture.mean(0.0f, 1.0f, 0.85f, 1.0f);
  EXPECT_GT(glm::length(bottom - top), 60.0f);

  // The lane fills the bottom of the view on both sides of the ball: maple, warm and light.
  for (const auto& [x0, x1] : {std::pair{0.1f, 0.25f}, std::pair{0.4f, 0.6f}, std::pair{0.75f, 0.9f}}) {
    const glm::vec3 wood = picture.mean(x0, x1, 0.88f, 0.97f);
    EXPECT_GT(wood.r, 150.0f) << x0;
    EXPECT_GT(wood.r, wood.g) << x0;
    EXPECT_GT(wood.g, wood.b + 30.0f) << x0;
  }
  // The room above the pins is darker than the lane.
  EXPECT_LT(picture.mean(0.3f, 0.7f, 0.2f, 0.3f).r, bottom.r);
  std::remove(file.c_str());
}

namespace {

TEST(Screenshot, APictureWithoutADataFolderLeavesThePlayersProfileAlone) {
  const std::string home = testing::TempDir() + "bowling_shot_home_" + std::to_string(getpid());
  const std::string file = home + "/shot.png";
  std::filesystem::create_directories(home);
  // The player's own data folder, as the game would find it.
  const std::string command = "HOME=\"" + home + "\" XDG_DATA_HOME=\"" + home + "/data\" BOWLING_DATA_DIR= SDL_AUDIODRIVER=dummy " +
                              displayPrefix() + "\"" + BOWLING_EXE + "\" --screenshot \"" + file +
                              "\" --mode stage --stage 1 --after-seconds 20 --size 180x320";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(home + "/data/bowling/player.dat"));
  std::filesystem::remove_all(home);
}

}  // namespace
