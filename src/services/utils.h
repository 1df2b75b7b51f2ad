// Number texts with unit letters and commas, wrapping into a range, easing curves, and
// loading a picture file into an on-screen image.
#pragma once

#include <cstdint>
#include <string>

class PictureTarget;

/// One row of a unit table: from `_number` on, divide by `_divideNumber` and add `_unit`.
struct NumberUnit {
  std::int64_t _number = 0;
  std::int64_t _divideNumber = 0;
  std::string _unit;

  NumberUnit(std::int64_t number, std::string unit)
      : _number(number), _divideNumber(number), _unit(std::move(unit)) {}
  NumberUnit(std::int64_t number, std::int64_t divideNumber, std::string unit)
      : _number(number), _divideNumber(divideNumber), _unit(std::move(unit)) {}
};

class Utils {
 public:
  /// Short form with at most two decimals: 999, 1.5K, 1.23M, 2B. A negative number gives
  /// its plain decimal text.
  static std::string getNumberUnit(std::int64_t number);
  /// Grouped form with a unit from a thousand million on: 999,999,999, 5,000,000K,
  /// 100,000M. A negative number gives "".
  static std::string getLongNumberUnit(std::int64_t number);
  /// "," before every group of three digits from the right: 1,000, 123,456. A negative
  /// number is grouped like its magnitude, after the sign.
  static std::string getCommaNum(std::int64_t number);

  /// Wraps `num` into [min, max) by whole periods of (max - min); `num` itself when the
  /// range is empty or `num` is not finite.
  static float CLAMP_NUM(float min, float max, float num);

  /// p² on [0, 1]; 0 below, 1 above.
  static float EaseIn(float p);
  /// (2 - p) p on [0, 1]; 0 below, 1 above.
  static float EaseOut(float p);
  /// 2p² below 0.5, (4 - 2p) p - 1 from 0.5 on; not clamped.
  static float EaseInOut(float p);

  /// Reads a PNG or JPEG file and shows it, whole, in `image` (bilinear filtering, pivot
  /// at the centre). False when the file is missing or empty or does not decode (also
  /// when no picture decoder is installed).
  static bool loadTextureFromFile(PictureTarget& image, const std::string& path);
};
