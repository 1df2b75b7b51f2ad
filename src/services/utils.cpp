/*
 * Turns counts into display text, wraps and eases floats, and loads picture files into an
 * on-screen target. Both unit formatters walk a table from the largest threshold down and take the
 * first row that fits. The short form then divides as a float and keeps two decimals, while the
 * long form divides as integers and hands the quotient to the comma grouping. Nothing is
 * remembered between calls.
 */
#include "services/utils.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/log.h"
#include "platform/host/picture_decoder.h"

namespace {

/// "0.##": rounded to two decimals (half away from zero), trailing zeros dropped.
std::string twoDecimals(float value) {
  const double scaled = std::round(static_cast<double>(value) * 100.0);
  const bool negative = scaled < 0;
  const auto hundredths = static_cast<long long>(std::fabs(scaled));
  std::string text = (negative && hundredths != 0 ? "-" : "") + std::to_string(hundredths / 100);
  const int fraction = static_cast<int>(hundredths % 100);
  if (fraction != 0) {
    text += '.';
    // The tenths digit is written even when it is 0: 1.05 gives 105 hundredths, fraction 5, and so
    // "1.05", not "1.5".
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

}  // namespace

std::string Utils::getNumberUnit(std::int64_t number) {
  // The rows must stay in descending order, since the first threshold not above the number wins:
  // 1234567 takes the "M" row, becomes 1.234567 and prints as "1.23M".
  static const NumberUnit rows[] = {
      {1000000000LL, "B"}, {1000000LL, "M"}, {1000LL, "K"}, {0LL, ""}};
  for (const NumberUnit& row : rows) {
    if (row._number > number) continue;
    float value = static_cast<float>(number);
    if (row._number > 0) value /= static_cast<float>(row._divideNumber);
    return twoDecimals(value) + row._unit;
  }
  // Reached by negative numbers alone, because the last row accepts everything from 0 up.
  return std::to_string(number);
}

std::string Utils::getLongNumberUnit(std::int64_t number) {
  // Threshold and divisor differ on purpose, so several digits remain after dividing: 1234567890
  // takes the "K" row and gives "1,234,567K".
  static const NumberUnit rows[] = {{100000000000000LL, 1000000000LL, "B"},
                                    {100000000000LL, 1000000LL, "M"},
                                    {1000000000LL, 1000LL, "K"},
                                    {0LL, 0LL, ""}};
  for (const NumberUnit& row : rows) {
    if (row._number > number) continue;
    // The last row's divisor is 0, so it must not be divided by. Elsewhere the division drops the
    // remainder.
    const std::int64_t shown = row._number > 0 ? number / row._divideNumber : number;
    return getCommaNum(shown) + row._unit;
  }
  return "";
}

std::string Utils::getCommaNum(std::int64_t number) {
  // The magnitude as unsigned, so the smallest int64 has one too.
  const bool negative = number < 0;
  const std::uint64_t magnitude =
      negative ? ~static_cast<std::uint64_t>(number) + 1u : static_cast<std::uint64_t>(number);
  std::string digits = std::to_string(magnitude);
  // Working from the right keeps the positions still to come valid: "1234567" gets a comma at 4,
  // then at 1. The position is signed so that it can pass below 0, and stopping at 0 avoids a
  // leading comma.
  for (auto position = static_cast<std::ptrdiff_t>(digits.size()) - 3; position > 0; position -= 3) {
    digits.insert(static_cast<std::size_t>(position), ",");
  }
  return negative ? "-" + digits : digits;
}

float Utils::CLAMP_NUM(float min, float max, float num) {
  const float period = max - min;
  // Written as a negated comparison so that a NaN period is turned away too.
  if (!(period > 0.0f) || !std::isfinite(num) || !std::isfinite(period)) return num;
  // Far outside, repeated steps would not change a float at all; take whole periods at once.
  if (std::fabs(num - min) / period > 1.0e6f) {
    // fmod keeps the sign of its first argument, so the result can lie below min; the loops below
    // bring it into range.
    num = min + std::fmod(num - min, period);
  }
  while (num >= max) num -= period;
  while (num < min) num += period;
  return num;
}

float Utils::EaseIn(float p) {
  if (p < 0.0f) return 0.0f;
  if (p > 1.0f) return 1.0f;
  return p * p;
}

float Utils::EaseOut(float p) {
  if (p < 0.0f) return 0.0f;
  if (p > 1.0f) return 1.0f;
  return (2.0f - p) * p;
}

float Utils::EaseInOut(float p) {
  // Both halves give 0.5 at p = 0.5, so the curve has no jump there.
  if (p < 0.5f) return 2.0f * p * p;
  return (4.0f - 2.0f * p) * p - 1.0f;
}

bool Utils::loadTextureFromFile(PictureTarget& image, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  Log::debug("loadTexturefromFile length : " + std::to_string(bytes.size()));
  if (bytes.empty()) return false;
  PictureDecoder* decoder = PictureDecoder::installed();
  if (decoder == nullptr) {
    Log::warning("no picture decoder is installed; '" + path + "' is not shown");
    return false;
  }
  const auto picture = decoder->decode(std::string_view(bytes.data(), bytes.size()));
  // Returning before setPicture leaves the image as it was when the decoder gives no usable
  // picture.
  if (!picture || picture->width <= 0 || picture->height <= 0) return false;
  image.setPicture(*picture, true, 0.5f, 0.5f);
  return true;
}
