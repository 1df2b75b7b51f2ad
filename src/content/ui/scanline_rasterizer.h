// Turns polygons into exact-area pixel coverage: every edge adds the signed area it sweeps
// to an accumulation row, and a running sum along the row gives the winding-weighted
// coverage of each pixel. No sampling, so edges are smooth at any slope and a pixel half
// covered by a shape is exactly half painted.
#pragma once

#include <vector>

#include "content/ui/coverage_mask.h"
#include "content/ui/path.h"

enum class FillRule {
  NonZero,  ///< inside where the outline winds round the point at all (overlaps stay filled)
  EvenOdd,  ///< inside where the outline crosses an odd number of times (overlaps cut holes)
};

class ScanlineRasterizer {
 public:
  /// Coverage of the closed polygons `contours` (pixels), limited to `bounds`.
  static CoverageMask rasterize(const std::vector<Polyline>& contours, FillRule rule, const PixelBox& bounds);

 private:
  ScanlineRasterizer(const PixelBox& box);
  void addLine(glm::vec2 p0, glm::vec2 p1);
  void addClippedLine(glm::vec2 p0, glm::vec2 p1);
  void accumulateRow(int row, float x0, float x1, float dy);
  CoverageMask resolve(FillRule rule) const;

  PixelBox _box;
  int _stride;  // a box row plus two columns for area that spills past its right edge
  std::vector<float> _accumulation;
};
