// Writes a picture (RGBA rows from the top) to a PNG file: the window's screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PngWriter {
 public:
  /// Returns false, with `error` filled in, when the file cannot be written.
  static bool write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    std::string& error);
};
