// The UI's pictures read back from the cache are the pictures drawn, borders and scale
// included; a damaged entry is drawn afresh.
#include "content/ui/ui_art_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "content/ui/ui_art.h"
#include "platform/resources/content_cache.h"

TEST(UiArtCache, APictureReadBackIsThePictureDrawn) {
  const auto folder = std::filesystem::temp_directory_path() / ("bowling-test-ui-cache-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  ContentCache::useFolder(folder.string());
  for (const char* name : {"panel/card", "icon/coin", "logo/emblem"}) {
    const Sprite drawn = UiArt::make(name, 1.5f);
    const Sprite stored = UiArtCache::make(name, 1.5f);    // drawn and kept
    const Sprite readBack = UiArtCache::make(name, 1.5f);  // from the cache
    ASSERT_TRUE(readBack.valid()) << name;
    EXPECT_EQ(readBack.texture->pixels, drawn.texture->pixels) << name;
    EXPECT_EQ(stored.texture->pixels, drawn.texture->pixels) << name;
    EXPECT_EQ(readBack.rect, drawn.rect) << name;
    EXPECT_EQ(readBack.border, drawn.border) << name;
    EXPECT_EQ(readBack.pixelsPerUnit, drawn.pixelsPerUnit) << name;
  }
  EXPECT_FALSE(UiArtCache::make("icon/no_such_picture", 1.0f).valid());
  ContentCache::useFolder("");
  std::filesystem::remove_all(folder);
}

TEST(UiArtCache, BytesThatHoldNoWholeSpriteGiveNothing) {
  const std::string good = UiArtCache::encode(UiArt::make("icon/coin", 0.5f));
  ASSERT_TRUE(UiArtCache::decode(good));
  std::string wide = good;
  wide[3] = 0x40;  // a width past the largest texture
  std::string badScale = good;
  badScale[40] = badScale[41] = badScale[42] = badScale[43] = static_cast<char>(0xff);  // NaN pixels per unit
  for (const std::string& bad : {std::string(), good.substr(0, 20), good.substr(0, good.size() - 1), good + "x", wide,
                                 badScale}) {
    EXPECT_FALSE(UiArtCache::decode(bad)) << bad.size();
  }
}
