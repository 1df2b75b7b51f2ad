// Number texts, wrapping, easing, and loading a picture file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/host/picture_decoder.h"
#include "services/utils.h"

TEST(UtilsTest, ShortNumberTexts) {
  // The unit is chosen before rounding to two decimals: 999999 is below a million, so it is
  // 999.999 thousand, which rounds to 1000K and not to 1M. Trailing zeros are dropped.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "0"},          {999, "999"},         {1000, "1K"},          {1500, "1.5K"},
      {1234567, "1.23M"}, {2000000000, "2B"},  {1050, "1.05K"},       {999999, "1000K"},
      {-5, "-5"},         {12345678901LL, "12.35B"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(Utils::getNumberUnit(number), text) << number;
}

TEST(UtilsTest, LongNumberTexts) {
  // Digits stay in full below 1,000,000,000; from there the number is cut to thousands, so
  // 5,000,000,000 reads 5,000,000K. A negative number gives an empty text.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "0"},
      {999999999, "999,999,999"},
      {1000000000, "1,000,000K"},
      {5000000000LL, "5,000,000K"},
      {100000000000LL, "100,000M"},
      {100000000000000LL, "100,000B"},
      {-5, ""},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(Utils::getLongNumberUnit(number), text) << number;
}

TEST(UtilsTest, Commas) {
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "0"}, {7, "7"}, {100, "100"}, {1000, "1,000"}, {123456, "123,456"}, {1234567, "1,234,567"},
      {-1234, "-1,234"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(Utils::getCommaNum(number), text) << number;
}

TEST(UtilsTest, Wrapping) {
  // The range length is taken off until the number fits: 725 - 2 * 360 = 5. The upper end is
  // outside the range, so 360 becomes 0.
  EXPECT_FLOAT_EQ(Utils::CLAMP_NUM(0, 360, 725), 5);
  EXPECT_FLOAT_EQ(Utils::CLAMP_NUM(-180, 180, -190), 170);
  EXPECT_FLOAT_EQ(Utils::CLAMP_NUM(0, 360, 360), 0);
  EXPECT_FLOAT_EQ(Utils::CLAMP_NUM(0, 360, -360), 0);
  EXPECT_FLOAT_EQ(Utils::CLAMP_NUM(0, 360, 12.5f), 12.5f);
  // Near 1e20 neighbouring floats lie trillions apart, so subtracting 360 changes nothing and a
  // loop of single steps would not end.
  const float far = Utils::CLAMP_NUM(0, 360, 1.0e20f);  // ends, inside the range
  EXPECT_GE(far, 0.0f);
  EXPECT_LT(far, 360.0f);
  EXPECT_FLOAT_EQ(Utils::CLAMP_NUM(5, 5, 7), 7);  // an empty range leaves the number
}

TEST(UtilsTest, Easing) {
  EXPECT_FLOAT_EQ(Utils::EaseIn(-1), 0);
  EXPECT_FLOAT_EQ(Utils::EaseIn(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Utils::EaseIn(2), 1);
  EXPECT_FLOAT_EQ(Utils::EaseOut(-1), 0);
  EXPECT_FLOAT_EQ(Utils::EaseOut(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Utils::EaseOut(3), 1);
  EXPECT_FLOAT_EQ(Utils::EaseInOut(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Utils::EaseInOut(1), 1);
  // The first half is 2 * t * t, giving 0.125 at 0.25; the second is 1 - 2 * (1 - t) * (1 - t),
  // giving 0.875 at 0.75 and -1 at 2.
  EXPECT_FLOAT_EQ(Utils::EaseInOut(0.25f), 0.125f);
  EXPECT_FLOAT_EQ(Utils::EaseInOut(0.75f), 0.875f);
  EXPECT_FLOAT_EQ(Utils::EaseInOut(2), -1);  // not clamped
}

namespace {

class FakeDecoder : public PictureDecoder {
 public:
  std::optional<DecodedPicture> decode(std::string_view bytes) override {
    if (bytes.substr(0, 4) != "\x89PNG") return std::nullopt;
    // Two pixels by one at four bytes each make the 8 bytes.
    return DecodedPicture{2, 1, std::vector<std::uint8_t>(8, 255)};
  }
};

class FakeImage : public PictureTarget {
 public:
  void setPicture(const DecodedPicture& picture, bool bilinear, float px, float py) override {
    width = picture.width;
    this->bilinear = bilinear;
    pivotX = px;
    pivotY = py;
  }
  int width = 0;
  bool bilinear = false;
  float pivotX = 0, pivotY = 0;
};

}  // namespace

TEST(UtilsTest, LoadingAPictureFile) {
  const auto folder = std::filesystem::temp_directory_path() / ("bowling-utils-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Each stream is a temporary, closed at the end of its statement, so the contents are on disk
  // before a load reads them.
  std::ofstream(folder / "empty.png").close();
  std::ofstream(folder / "bad.png") << "not a picture";
  std::ofstream(folder / "good.png") << "\x89PNG....";
  FakeImage image;
  EXPECT_FALSE(Utils::loadTextureFromFile(image, (folder / "good.png").string()));  // no decoder yet
  FakeDecoder decoder;
  PictureDecoder::install(&decoder);
  EXPECT_FALSE(Utils::loadTextureFromFile(image, (folder / "missing.png").string()));
  EXPECT_FALSE(Utils::loadTextureFromFile(image, (folder / "empty.png").string()));
  EXPECT_FALSE(Utils::loadTextureFromFile(image, (folder / "bad.png").string()));
  // The width is still 0, so none of the failed loads touched the target.
  EXPECT_EQ(image.width, 0);
  EXPECT_TRUE(Utils::loadTextureFromFile(image, (folder / "good.png").string()));
  EXPECT_EQ(image.width, 2);
  EXPECT_TRUE(image.bilinear);
  EXPECT_FLOAT_EQ(image.pivotX, 0.5f);
  EXPECT_FLOAT_EQ(image.pivotY, 0.5f);
  // The decoder is a local object and must not stay installed after the test returns.
  PictureDecoder::install(nullptr);
  std::filesystem::remove_all(folder);
}
