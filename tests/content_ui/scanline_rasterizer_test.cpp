// Coverage of simple shapes must be exact: the area of each shape, half-covered pixels
// on half-pixel edges, and the two fill rules on overlaps and holes.
#include "content/ui/scanline_rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/ui/shape_kit.h"
#include "content/ui/stroker.h"

namespace {

// Each test turns a shape into polylines, rasterizes them into a CoverageMask clipped to this 64
// by 64 box, and compares the mask's area and single pixels with values worked out by hand. Pixel
// (x, y) spans x to x + 1 and y to y + 1. Filled paths go through the helper below; strokes call
// the rasterizer directly, because Stroker already returns outlines ready to fill.
const PixelBox CANVAS{0, 0, 64, 64};

CoverageMask rasterize(const Path& path, FillRule rule = FillRule::NonZero, const PixelBox& bounds = CANVAS) {
  return ScanlineRasterizer::rasterize(path.flatten(0.01f), rule, bounds);
}

// The square spans x 10 to 18 and y 12 to 17, so its last covered pixels are 17 and 16; the far
// edges belong to the empty neighbours.
TEST(ScanlineRasterizer, SquareOnWholePixelsCoversThemExactly) {
  const CoverageMask mask = rasterize(Path().addRect({10, 12}, {8, 5}));
  EXPECT_NEAR(mask.area(), 40.0, 1e-4);
  EXPECT_FLOAT_EQ(mask.at(10, 12), 1.0f);
  EXPECT_FLOAT_EQ(mask.at(17, 16), 1.0f);
  EXPECT_FLOAT_EQ(mask.at(9, 12), 0.0f);
  EXPECT_FLOAT_EQ(mask.at(18, 12), 0.0f);
  EXPECT_FLOAT_EQ(mask.at(10, 17), 0.0f);
}

// The square runs from 10.5 to 14.5: 9 whole pixels, 12 halves and 4 quarters add up to 9 + 6 + 1
// = 16.
TEST(ScanlineRasterizer, EdgesThroughPixelMiddlesCoverHalfAndCornersAQuarter) {
  const CoverageMask mask = rasterize(Path().addRect({10.5f, 10.5f}, {4, 4}));
  EXPECT_NEAR(mask.area(), 16.0, 1e-4);
  EXPECT_NEAR(mask.at(10, 12), 0.5f, 1e-5);
  EXPECT_NEAR(mask.at(14, 12), 0.5f, 1e-5);
  EXPECT_NEAR(mask.at(12, 10), 0.5f, 1e-5);
  EXPECT_NEAR(mask.at(10, 10), 0.25f, 1e-5);
  EXPECT_NEAR(mask.at(12, 12), 1.0f, 1e-5);
}

TEST(ScanlineRasterizer, AreasOfShapesMatchGeometry) {
  struct Case {
    const char* name;
    Path path;
    double area;
    // Curves are flattened to straight pieces before filling, so the round shapes need more room
    // than the polygons.
    double tolerance;
  };
  const Case cases[] = {
      {"right triangle", ShapeKit::polygon({{4, 4}, {36, 4}, {4, 28}}), 0.5 * 32 * 24, 1e-3},
      {"thin sliver", ShapeKit::polygon({{2, 30}, {60, 31}, {2, 30.5f}}), 0.5 * 58 * 0.5, 1e-3},
      {"steep diamond", ShapeKit::polygon({{30, 2}, {33, 32}, {30, 62}, {27, 32}}), 6.0 * 60 * 0.5, 1e-3},
      {"circle r 20", Path().addCircle({32, 32}, 20), std::numbers::pi * 400, 1.0},
      {"rounded rect", Path().addRoundedRect({8, 8}, {40, 30}, 6), 40 * 30 - (4 - std::numbers::pi) * 36, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CoverageMask mask = rasterize(c.path);
    EXPECT_NEAR(mask.area(), c.area, c.tolerance);
    // The area alone could hide an overfilled pixel balanced by an underfilled one, so every pixel
    // in the mask's box is checked too.
    for (int y = mask.box().y; y < mask.box().y + mask.box().height; ++y) {
      for (int x = mask.box().x; x < mask.box().x + mask.box().width; ++x) {
        ASSERT_GE(mask.at(x, y), 0.0f);
        ASSERT_LE(mask.at(x, y), 1.0f);
      }
    }
  }
}

TEST(ScanlineRasterizer, OverlapStaysFilledUnderNonZeroAndCutsUnderEvenOdd) {
  const Path overlap = Path().addRect({0, 0}, {20, 20}).add(Path().addRect({10, 10}, {20, 20}));
  // Two squares of 400 share a 10 by 10 corner. NonZero counts it once, 800 - 100 = 700; EvenOdd
  // drops it from both, 800 - 200 = 600.
  EXPECT_NEAR(rasterize(overlap, FillRule::NonZero).area(), 700.0, 1e-3);
  EXPECT_NEAR(rasterize(overlap, FillRule::EvenOdd).area(), 600.0, 1e-3);
  EXPECT_FLOAT_EQ(rasterize(overlap, FillRule::EvenOdd).at(15, 15), 0.0f);
}

TEST(ScanlineRasterizer, OppositeWindingCutsAHoleUnderNonZero) {
  Path ring = Path().addRect({0, 0}, {30, 30});
  // Inside the inner square the two windings cancel to zero, leaving 900 - 100 = 800. Wound the
  // same way they would add up to two and stay filled.
  ring.addPolygon({{10, 10}, {10, 20}, {20, 20}, {20, 10}});  // the other way round
  const CoverageMask mask = rasterize(ring);
  EXPECT_NEAR(mask.area(), 800.0, 1e-3);
  EXPECT_FLOAT_EQ(mask.at(15, 15), 0.0f);
}

TEST(ScanlineRasterizer, ShapesReachingPastTheBoundsCountOnlyInside) {
  // Past the left edge the edges must still fill every pixel to their right.
  const CoverageMask left = rasterize(ShapeKit::polygon({{-20, 10}, {8, 10}, {8, 20}, {-20, 20}}));
  // Only x 0 to 8 of the shape is inside, 8 by 10 pixels. Its left edge lies at -20, so dropping
  // edges outside the box would lose the fill.
  EXPECT_NEAR(left.area(), 80.0, 1e-3);
  EXPECT_FLOAT_EQ(left.at(0, 15), 1.0f);
  const CoverageMask around = rasterize(Path().addRect({-10, -10}, {100, 100}));
  EXPECT_NEAR(around.area(), 64.0 * 64.0, 1e-2);
  EXPECT_TRUE(rasterize(Path().addRect({70, 70}, {5, 5})).box().empty());
  EXPECT_TRUE(rasterize(Path()).box().empty());
}

TEST(ScanlineRasterizer, StrokedLineCoversLengthTimesWidth) {
  const std::vector<Polyline> line = Path().moveTo({10, 20}).lineTo({50, 20}).flatten(0.01f);
  const CoverageMask butt =
      ScanlineRasterizer::rasterize(Stroker::outline(line, 6.0f, LineCap::Butt, 0.05f), FillRule::NonZero, CANVAS);
  EXPECT_NEAR(butt.area(), 40.0 * 6.0, 1e-3);
  const CoverageMask round =
      ScanlineRasterizer::rasterize(Stroker::outline(line, 6.0f, LineCap::Round, 0.01f), FillRule::NonZero, CANVAS);
  // The two round caps make one full circle of radius 3, adding 9 pi to the 240 of the plain line.
  EXPECT_NEAR(round.area(), 40.0 * 6.0 + std::numbers::pi * 9.0, 0.3);
  // A closed square outline: its ring, corners rounded.
  const std::vector<Polyline> square = Path().addRect({10, 10}, {30, 30}).flatten(0.01f);
  const CoverageMask ring =
      ScanlineRasterizer::rasterize(Stroker::outline(square, 4.0f, LineCap::Butt, 0.05f), FillRule::NonZero, CANVAS);
  // Half the width of 4 falls on each side, so the ring lies between squares of 34 and 26.
  // Rounding the outer corners at radius 2 takes off (4 - pi) * 4, about 3.4.
  EXPECT_NEAR(ring.area(), 34.0 * 34.0 - 26.0 * 26.0 - (4.0 - std::numbers::pi) * 4.0, 0.5);
}

TEST(CoverageMask, BlurSpreadsTheEdgeButKeepsTheArea) {
  const CoverageMask sharp = rasterize(Path().addRect({24, 24}, {16, 16}));
  const CoverageMask soft = sharp.blurred(4.0f);
  // The square stands 24 pixels from every canvas edge, leaving the blur room to spread without
  // losing coverage there.
  EXPECT_NEAR(soft.area(), sharp.area(), 0.5);
  // Pixel 22 lies outside the sharp edge at 24 and gains coverage, pixel 24 just inside loses
  // some, and the middle, 8 pixels from each edge, stays full.
  EXPECT_GT(soft.at(22, 32), 0.05f);
  EXPECT_LT(soft.at(24, 32), 0.9f);
  EXPECT_NEAR(soft.at(32, 32), 1.0f, 1e-3);
}

}  // namespace
