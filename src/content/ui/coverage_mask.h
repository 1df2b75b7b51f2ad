// How much of each pixel a shape covers (0..1), over the shape's bounding box only, so a
// small icon part on a large backdrop costs what the part costs.
#pragma once

#include <vector>

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  PixelBox intersect(const PixelBox& other) const;
  PixelBox grow(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

class CoverageMask {
 public:
  CoverageMask() = default;
  explicit CoverageMask(const PixelBox& box);

  const PixelBox& box() const { return _box; }
  /// Coverage at pixel (x, y) of the canvas; 0 outside the box.
  float at(int x, int y) const;
  float* row(int y) { return &_values[static_cast<std::size_t>(y - _box.y) * _box.width]; }
  const float* row(int y) const { return &_values[static_cast<std::size_t>(y - _box.y) * _box.width]; }

  /// A copy grown by `radius` pixels on every side and blurred by three box passes
  /// (close to a Gaussian of deviation about radius / 2): the soft edge of a shadow or glow.
  CoverageMask blurred(float radius) const;
  /// Multiplies by `other` (a clip): pixels outside `other` become 0.
  void multiply(const CoverageMask& other);
  /// The sum of all coverage: the shape's area in square pixels.
  double area() const;

 private:
  PixelBox _box;
  std::vector<float> _values;
};
