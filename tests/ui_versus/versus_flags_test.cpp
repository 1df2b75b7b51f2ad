// The players' flags: a picture for every nation the game knows, each its own, and the
// globe for a nation it does not.
#include <gtest/gtest.h>

#include <set>

#include "content/ui/flag_art.h"
#include "content/ui/ui_art.h"
#include "platform/render/texture.h"

namespace {

TEST(VersusFlags, ANationCodeInEitherCaseNamesItsFlagAndAnythingElseTheGlobe) {
  const std::pair<const char*, const char*> cases[] = {
      {"kr", "flag/kr"}, {"US", "flag/us"}, {"gB", "flag/gb"}, {"none", "flag/none"},
      {"", "flag/none"}, {"zz", "flag/none"}, {"k", "flag/none"}, {"../x", "flag/none"},
  };
  for (const auto& [code, picture] : cases) EXPECT_EQ(FlagArt::pictureFor(code), picture) << code;
}

TEST(VersusFlags, EveryNationThePlayersComeFromHasAFlagOfItsOwn) {
  // The computer's nations and the countries of the sixteen languages.
  for (const char* code : {"us", "au", "ca", "gb", "kr", "jp", "cn", "tw", "de", "it", "es", "fr", "id", "br", "pt",
                           "vn", "tr", "th", "ru", "in"}) {
    EXPECT_TRUE(UiArt::has(std::string("flag/") + code)) << code;
  }
  std::set<std::vector<std::uint8_t>> seen;
  for (const std::string& code : FlagArt::nations()) {
    const Sprite flag = UiArt::make("flag/" + code, 0.4f);
    ASSERT_TRUE(flag.valid()) << code;
    const std::vector<std::uint8_t>& pixels = flag.texture->pixels;
    EXPECT_TRUE(seen.insert(pixels).second) << code << " looks like another flag";
  }
}

}  // namespace
