// Picture decoding seam: PNG or JPEG bytes into RGBA pixels, and the on-screen picture
// element that takes them. The window build installs a decoder (on its image library)
// and its UI image implements PictureTarget; without a decoder every decode fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes, rows from the top
};

class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  /// Nothing when the bytes are not a picture this decoder reads.
  virtual std::optional<DecodedPicture> decode(std::string_view bytes) = 0;

  /// The run's decoder; null when none was installed.
  static PictureDecoder* installed();
  /// Not owned; null removes it.
  static void install(PictureDecoder* decoder);
};

/// A UI picture element that can show a decoded picture.
class PictureTarget {
 public:
  virtual ~PictureTarget() = default;
  /// Replaces the element's picture with the whole of `picture`, filtered bilinearly
  /// when `bilinear`, with its pivot at (pivotX, pivotY) of its size (0.5, 0.5 centre).
  virtual void setPicture(const DecodedPicture& picture, bool bilinear, float pivotX,
                          float pivotY) = 0;
};
