// Generated pictures kept in the cache: what comes back is the picture that went in, a
// damaged entry is made afresh, and the lanes' wood reads back the same as it is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "content/art/cached_texture.h"
#include "content/art/lane_textures.h"
#include "platform/resources/content_cache.h"

TEST(CachedTexture, ATextureComesBackAsItWentIn) {
  Texture texture(3, 2);
  texture.set(1, 1, glm::vec4(0.2f, 0.4f, 0.6f, 0.8f));
  texture.repeat = false;
  texture.mipmaps = true;
  const auto back = CachedTexture::decode(CachedTexture::encode(texture));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_FALSE(back->repeat);
  EXPECT_TRUE(back->mipmaps);
  EXPECT_EQ(back->pixels, texture.pixels);
}

TEST(CachedTexture, BytesThatHoldNoWholeTextureGiveNothing) {
  const std::string good = CachedTexture::encode(Texture(2, 2));
  std::string huge = good;
  huge[3] = 0x7f;  // a width of about two billion
  for (const std::string& bad : {std::string(), good.substr(0, 9), good.substr(0, good.size() - 1), good + "x", huge}) {
    EXPECT_FALSE(CachedTexture::decode(bad)) << bad.size();
  }
}

TEST(CachedTexture, TheWoodReadBackIsTheWoodDrawn) {
  const auto folder = std::filesystem::temp_directory_path() / ("bowling-test-wood-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const auto drawn = LaneTextures::wood(glm::vec3(0.9f, 0.7f, 0.5f), 77);  // no cache yet: drawn
  ContentCache::useFolder(folder.string());
  const auto stored = LaneTextures::wood(glm::vec3(0.9f, 0.7f, 0.5f), 77);   // drawn and stored
  const auto readBack = LaneTextures::wood(glm::vec3(0.9f, 0.7f, 0.5f), 77); // from the cache
  ContentCache::useFolder("");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
  EXPECT_EQ(stored->pixels, drawn->pixels);
  EXPECT_EQ(readBack->pixels, drawn->pixels);
  EXPECT_EQ(readBack->repeat, drawn->repeat);
  std::filesystem::remove_all(folder);
}
