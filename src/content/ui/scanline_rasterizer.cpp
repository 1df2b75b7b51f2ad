#include "content/ui/scanline_rasterizer.h"

#include <algorithm>
#include <cmath>

ScanlineRasterizer::ScanlineRasterizer(const PixelBox& box)
    : _box(box), _stride(box.width + 2), _accumulation(static_cast<std::size_t>(_stride) * box.height, 0.0f) {}

CoverageMask ScanlineRasterizer::rasterize(const std::vector<Polyline>& contours, FillRule rule,
                                           const PixelBox& bounds) {
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const Polyline& contour : contours) {
    for (const glm::vec2& p : contour.points) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  if (lo.x > hi.x) return CoverageMask({bounds.x, bounds.y, 0, 0});
  const PixelBox shape{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
                       static_cast<int>(std::ceil(hi.x)) - static_cast<int>(std::floor(lo.x)) + 1,
                       static_cast<int>(std::ceil(hi.y)) - static_cast<int>(std::floor(lo.y)) + 1};
  const PixelBox box = shape.intersect(bounds);
  if (box.empty()) return CoverageMask({bounds.x, bounds.y, 0, 0});
  ScanlineRasterizer rasterizer(box);
  const glm::vec2 origin(static_cast<float>(box.x), static_cast<float>(box.y));
  for (const Polyline& contour : contours) {
    const std::vector<glm::vec2>& points = contour.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
      rasterizer.addClippedLine(points[i] - origin, points[(i + 1) % points.size()] - origin);
    }
  }
  return rasterizer.resolve(rule);
}

void ScanlineRasterizer::addClippedLine(glm::vec2 p0, glm::vec2 p1) {
  // Left of the box an edge still counts for every pixel to its right, so it is moved onto
  // the left edge; right of the box it touches no pixel and is moved onto the right edge.
  // Splitting at those edges keeps the part inside exact.
  const float right = static_cast<float>(_box.width);
  float cuts[2];
  int cutCount = 0;
  for (float edge : {0.0f, right}) {
    if ((p0.x - edge) * (p1.x - edge) < 0.0f) cuts[cutCount++] = (edge - p0.x) / (p1.x - p0.x);
  }
  if (cutCount == 2 && cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
  glm::vec2 from = p0;
  for (int i = 0; i <= cutCount; ++i) {
    const glm::vec2 to = i < cutCount ? p0 + (p1 - p0) * cuts[i] : p1;
    addLine({std::clamp(from.x, 0.0f, right), from.y}, {std::clamp(to.x, 0.0f, right), to.y});
    from = to;
  }
}

void ScanlineRasterizer::addLine(glm::vec2 p0, glm::vec2 p1) {
  if (p0.y == p1.y) return;
  const float direction = p0.y < p1.y ? 1.0f : -1.0f;
  if (p0.y > p1.y) std::swap(p0, p1);
  const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  const float height = static_cast<float>(_box.height);
  const float top = std::max(p0.y, 0.0f), bottom = std::min(p1.y, height);
  if (top >= bottom) return;
  float x = std::clamp(p0.x + (top - p0.y) * dxdy, 0.0f, static_cast<float>(_box.width));
  for (int row = static_cast<int>(top); row < static_cast<int>(std::ceil(bottom)) && row < _box.height; ++row) {
    const float rowTop = std::max(static_cast<float>(row), top);
    const float rowBottom = std::min(static_cast<float>(row + 1), bottom);
    const float dy = rowBottom - rowTop;
    // Rounding must not carry x past the box's sides.
    const float xNext = std::clamp(x + dxdy * dy, 0.0f, static_cast<float>(_box.width));
    accumulateRow(row, x, xNext, dy * direction);
    x = xNext;
  }
}

void ScanlineRasterizer::accumulateRow(int row, float xa, float xb, float d) {
  // The edge crosses this row from xa to xb, sweeping a signed height d. Each pixel gets
  // the part of d's area that lies to its right-hand side accounted as a difference, so the
  // row's running sum is the coverage.
  float* line = &_accumulation[static_cast<std::size_t>(row) * _stride];
  const float x0 = std::min(xa, xb), x1 = std::max(xa, xb);
  const float x0Floor = std::floor(x0);
  const int x0i = static_cast<int>(x0Floor);
  const float x1Ceil = std::ceil(x1);
  const int x1i = static_cast<int>(x1Ceil);
  if (x1i <= x0i + 1) {
    // Within one pixel: the area right of the edge's mean x inside this pixel.
    const float mid = 0.5f * (xa + xb) - x0Floor;
    line[x0i] += d - d * mid;
    line[x0i + 1] += d * mid;
    return;
  }
  const float s = 1.0f / (x1 - x0);
  const float x0f = x0 - x0Floor;
  const float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
  const float x1f = x1 - x1Ceil + 1.0f;
  const float am = 0.5f * s * x1f * x1f;
  line[x0i] += d * a0;
  if (x1i == x0i + 2) {
    line[x0i + 1] += d * (1.0f - a0 - am);
  } else {
    const float a1 = s * (1.5f - x0f);
    line[x0i + 1] += d * (a1 - a0);
    for (int xi = x0i + 2; xi < x1i - 1; ++xi) line[xi] += d * s;
    const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
    line[x1i - 1] += d * (1.0f - a2 - am);
  }
  line[x1i] += d * am;
}

CoverageMask ScanlineRasterizer::resolve(FillRule rule) const {
  CoverageMask mask(_box);
  for (int y = 0; y < _box.height; ++y) {
    const float* line = &_accumulation[static_cast<std::size_t>(y) * _stride];
    float* out = mask.row(_box.y + y);
    float winding = 0.0f;
    for (int x = 0; x < _box.width; ++x) {
      winding += line[x];
      const float w = std::fabs(winding);
      if (rule == FillRule::NonZero) {
        out[x] = std::min(w, 1.0f);
      } else {
        // A triangle wave of the winding: 1 where it is odd, 0 where even, linear between
        // (exact inside, a smooth blend across edges).
        const float m = std::fmod(w, 2.0f);
        out[x] = m > 1.0f ? 2.0f - m : m;
      }
    }
  }
  return mask;
}
