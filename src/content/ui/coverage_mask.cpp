/*
 * Stores, clips, blurs and sums pixel coverage held as rows of floats over a box placed in canvas
 * coordinates. Blurring copies the mask into a larger one, then runs the one-dimensional box pass
 * along its rows and its columns, three times over. Clipping first finds the overlap of the two
 * boxes, so both masks are read through row() inside their own bounds. row() does no range check,
 * while at() answers 0 for pixels outside.
 */
#include "content/ui/coverage_mask.h"

#include <algorithm>
#include <cmath>

// Boxes that do not meet give a size clamped to 0, so empty() holds: spans 0..4 and 6..9 give x0 =
// 6, x1 = 4, width 0.
PixelBox PixelBox::intersect(const PixelBox& other) const {
  const int x0 = std::max(x, other.x), y0 = std::max(y, other.y);
  const int x1 = std::min(x + width, other.x + other.width), y1 = std::min(y + height, other.y + other.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

CoverageMask::CoverageMask(const PixelBox& box)
    : _box(box), _values(static_cast<std::size_t>(std::max(0, box.width)) * std::max(0, box.height), 0.0f) {}

float CoverageMask::at(int x, int y) const {
  if (x < _box.x || y < _box.y || x >= _box.x + _box.width || y >= _box.y + _box.height) return 0.0f;
  return row(y)[x - _box.x];
}

namespace {

// One box pass of odd width 2 * half + 1 along a line of `count` values `stride` apart,
// with a fractional weight on the two outer taps so any radius blurs smoothly.
void boxPass(float* values, int count, int stride, float half, std::vector<float>& scratch) {
  const int whole = static_cast<int>(std::floor(half));
  const float frac = half - static_cast<float>(whole);
  // For half = 1.5 the taps weigh 0.5, 1, 1, 1, 0.5; they add up to 4, so norm is 1/4.
  const float norm = 1.0f / (2.0f * half + 1.0f);
  scratch.assign(static_cast<std::size_t>(count), 0.0f);
  // The line is overwritten in place, yet later outputs still need the old values behind them,
  // hence the copy.
  for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i)] = values[static_cast<std::ptrdiff_t>(i) * stride];
  auto get = [&](int i) { return (i < 0 || i >= count) ? 0.0f : scratch[static_cast<std::size_t>(i)]; };
  float sum = 0.0f;
  for (int i = -whole; i <= whole; ++i) sum += get(i);
  for (int i = 0; i < count; ++i) {
    const float outer = get(i - whole - 1) + get(i + whole + 1);
    values[static_cast<std::ptrdiff_t>(i) * stride] = (sum + frac * outer) * norm;
    // Slides the window to i + 1 after the output is written, so the cost per value does not grow
    // with the radius.
    sum += get(i + whole + 1) - get(i - whole);
  }
}

}  // namespace

CoverageMask CoverageMask::blurred(float radius) const {
  // Three passes of half-width radius / 2 spread coverage by 1.5 radii; radius 4 gives 6 + 1 = 7
  // pixels.
  const int margin = static_cast<int>(std::ceil(radius * 1.5f)) + 1;
  CoverageMask out(_box.grow(margin));
  for (int y = 0; y < _box.height; ++y) {
    std::copy_n(&_values[static_cast<std::size_t>(y) * _box.width], _box.width,
                out.row(_box.y + y) + margin);
  }
  if (radius <= 0.0f) return out;
  // Three passes of a third of the radius each approach a Gaussian.
  const float half = std::max(0.0f, radius / 2.0f);
  std::vector<float> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < out._box.height; ++y) {
      boxPass(&out._values[static_cast<std::size_t>(y) * out._box.width], out._box.width, 1, half, scratch);
    }
    for (int x = 0; x < out._box.width; ++x) {
      // Neighbours in a column lie one row width apart, so the width is the stride.
      boxPass(&out._values[static_cast<std::size_t>(x)], out._box.height, out._box.width, half, scratch);
    }
  }
  return out;
}

void CoverageMask::multiply(const CoverageMask& other) {
  const PixelBox shared = _box.intersect(other._box);
  for (int y = _box.y; y < _box.y + _box.height; ++y) {
    float* values = row(y);
    if (shared.empty() || y < shared.y || y >= shared.y + shared.height) {
      std::fill_n(values, _box.width, 0.0f);
      continue;
    }
    // Left of the clip, inside it, right of it.
    const int before = shared.x - _box.x, inside = shared.width;
    std::fill_n(values, before, 0.0f);
    const float* clip = other.row(y) + (shared.x - other._box.x);
    for (int x = 0; x < inside; ++x) values[before + x] *= clip[x];
    std::fill_n(values + before + inside, _box.width - before - inside, 0.0f);
  }
}

double CoverageMask::area() const {
  // Summed in double so that small coverages are not rounded away against a large total.
  double sum = 0.0;
  for (float v : _values) sum += v;
  return sum;
}
