// Images as the draw list gets them: bars filled from either end, round gauges filled
// around their centre, nine-slice panels with their corners kept.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform_ui/ui_fixture.h"

namespace {

// A 200 x 100 element at the middle of the reference screen (one pixel per unit): pixels
// 260..460 across and 590..690 down from the top.
constexpr float LEFT = 260, RIGHT = 460, TOP = 590, BOTTOM = 690;

// Two opposite corners of a drawn rectangle, in window pixels with y running down, and their
// texture coordinates. The expected values in the tables are written in this field order, so
// changing the order changes their meaning.
struct Quad {
  float x0, y0, x1, y1, u0, v0, u1, v1;
};

// Reads the vertices in groups of four and takes the first and third as opposite corners. This
// suits bars, slices and whole pictures, but not the fans of round gauges, which are measured with
// coveredArea instead.
std::vector<Quad> quads(const UiDrawList& list) {
  std::vector<Quad> out;
  // Adding 3 to the index, rather than subtracting it from the unsigned size, keeps an empty list
  // from wrapping round.
  for (std::size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
    const UiVertex& a = list.vertices[i];
    const UiVertex& c = list.vertices[i + 2];
    out.push_back({a.x, a.y, c.x, c.y, a.u, a.v, c.u, c.v});
  }
  return out;
}

void expectQuad(const Quad& q, const Quad& e, const std::string& what) {
  EXPECT_NEAR(q.x0, e.x0, 1e-3f) << what;
  EXPECT_NEAR(q.y0, e.y0, 1e-3f) << what;
  EXPECT_NEAR(q.x1, e.x1, 1e-3f) << what;
  EXPECT_NEAR(q.y1, e.y1, 1e-3f) << what;
  EXPECT_NEAR(q.u0, e.u0, 1e-4f) << what;
  EXPECT_NEAR(q.v0, e.v0, 1e-4f) << what;
  EXPECT_NEAR(q.u1, e.u1, 1e-4f) << what;
  EXPECT_NEAR(q.v1, e.v1, 1e-4f) << what;
}

// Only the size and the scale matter here: the tests look at coordinates and never at the
// picture's pixels.
Sprite pictureOf(int width, int height, float pixelsPerUnit = 1.0f) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->repeat = false;
  return Sprite::whole(texture, pixelsPerUnit);
}

// A screen with one image at its centre, built afresh for each case so that no setting carries
// over. The centre is at 360, 640, so the default 200 x 100 size covers exactly LEFT to RIGHT and
// TOP to BOTTOM. The default 64 x 32 picture has the same 2:1 shape.
struct ImageUi : UiFixture {
  GameObject* object = nullptr;
  Image* image = nullptr;
  explicit ImageUi(Vector2 size = {200, 100}) {
    object = &element("gauge", {0.5f, 0.5f}, {0, 0}, size);
    image = &object->addComponent<Image>();
    image->sprite = pictureOf(64, 32);
  }
};

// Area the triangles of a list cover, in square pixels.
float coveredArea(const UiDrawList& list) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    const UiVertex& a = list.vertices[list.indices[i]];
    const UiVertex& b = list.vertices[list.indices[i + 1]];
    const UiVertex& c = list.vertices[list.indices[i + 2]];
    // Half the absolute cross product, so the winding of a triangle does not matter: corners 0,0,
    // 200,0 and 0,100 give 10000. Overlapping triangles are counted twice, so a fan that covers a
    // place twice shows up as too large an area.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

}  // namespace

// A partly filled bar is cut off, not squeezed: the texture coordinates shrink along with the
// rectangle.
TEST(ImageFill, BarsFillFromEitherEnd) {
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    Quad expected;
  };
  // Origin 0 is the left or bottom end, 1 the right or top. A quarter of the 200 width is 50, so
  // from the left the bar ends at 310 with u 0.25. A quarter of the 100 height is 25, so from the
  // bottom it starts at 665 with v 0.75, as y and v both run down.
  const Case cases[] = {
      {"a quarter from the left", Image::FillMethod::HORIZONTAL, 0, 0.25f, {LEFT, TOP, 310, BOTTOM, 0, 0, 0.25f, 1}},
      {"a quarter from the right", Image::FillMethod::HORIZONTAL, 1, 0.25f, {410, TOP, RIGHT, BOTTOM, 0.75f, 0, 1, 1}},
      {"a quarter from the bottom", Image::FillMethod::VERTICAL, 0, 0.25f, {LEFT, 665, RIGHT, BOTTOM, 0, 0.75f, 1, 1}},
      {"a quarter from the top", Image::FillMethod::VERTICAL, 1, 0.25f, {LEFT, TOP, RIGHT, 615, 0, 0, 1, 0.25f}},
      {"full", Image::FillMethod::HORIZONTAL, 0, 1.0f, {LEFT, TOP, RIGHT, BOTTOM, 0, 0, 1, 1}},
      {"more than full is full", Image::FillMethod::VERTICAL, 0, 1.5f, {LEFT, TOP, RIGHT, BOTTOM, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    ImageUi ui;
    ui.image->type = Image::Type::FILLED;
    ui.image->fillMethod = c.method;
    ui.image->fillOrigin = c.origin;
    ui.image->fillAmount = c.amount;
    const UiDrawList list = ui.paint();
    const std::vector<Quad> drawn = quads(list);
    ASSERT_EQ(drawn.size(), 1u) << c.name;
    expectQuad(drawn[0], c.expected, c.name);
  }
}

// A negative amount must act like zero in every fill method, and not produce a mirrored or
// inside-out shape.
TEST(ImageFill, NothingShowsAtZeroOrBelow) {
  for (Image::FillMethod method : {Image::FillMethod::HORIZONTAL, Image::FillMethod::VERTICAL, Image::FillMethod::RADIAL_360}) {
    for (float amount : {0.0f, -0.5f}) {
      ImageUi ui;
      ui.image->type = Image::Type::FILLED;
      ui.image->fillMethod = method;
      ui.image->fillAmount = amount;
      EXPECT_TRUE(ui.paint().vertices.empty());
    }
  }
}

TEST(ImageFill, RoundGaugesFillAroundTheCentre) {
  struct Case {
    const char* name;
    int origin;  // bottom, right, top, left
    bool clockwise;
    float amount;
    float area;                      // of the 200 x 100 rectangle's 20000
    float minX, maxX, minY, maxY;    // where the vertices may lie, pixels
  };
  const float cx = 360, cy = 640;
  // The fill angle is measured as if the rectangle were a square, so an eighth from the top ends
  // exactly at the corner. The triangle 360,640, 360,590, 460,590 covers 100 x 50 / 2 = 2500, an
  // eighth of 20000; a true 45 degrees would cover only 1250.
  const Case cases[] = {
      {"full from the bottom", 0, true, 1.0f, 20000, LEFT, RIGHT, TOP, BOTTOM},
      {"full from the right", 1, false, 1.0f, 20000, LEFT, RIGHT, TOP, BOTTOM},
      {"half from the top, clockwise: the right half", 2, true, 0.5f, 10000, cx, RIGHT, TOP, BOTTOM},
      {"half from the top, anticlockwise: the left half", 2, false, 0.5f, 10000, LEFT, cx, TOP, BOTTOM},
      {"a quarter from the bottom, clockwise: towards the left", 0, true, 0.25f, 5000, LEFT, cx, cy, BOTTOM},
      {"a quarter from the left, clockwise: towards the top", 3, true, 0.25f, 5000, LEFT, cx, TOP, cy},
      {"three quarters from the top", 2, true, 0.75f, 15000, LEFT, RIGHT, TOP, BOTTOM},
      {"an eighth from the top: up to the corner", 2, true, 0.125f, 2500, cx, RIGHT, TOP, cy},
  };
  for (const Case& c : cases) {
    ImageUi ui;
    ui.image->type = Image::Type::FILLED;
    ui.image->fillMethod = Image::FillMethod::RADIAL_360;
    ui.image->fillOrigin = c.origin;
    ui.image->fillClockwise = c.clockwise;
    ui.image->fillAmount = c.amount;
    const UiDrawList list = ui.paint();
    ASSERT_FALSE(list.vertices.empty()) << c.name;
    // The area and the vertex bounds below work together: the area alone would accept the wrong
    // half, and the bounds alone would accept a fan that is too small.
    EXPECT_NEAR(coveredArea(list), c.area, 1.0f) << c.name;
    // The fan turns about the centre, whose texture point is the picture's middle.
    EXPECT_NEAR(list.vertices.front().x, cx, 1e-3f) << c.name;
    EXPECT_NEAR(list.vertices.front().y, cy, 1e-3f) << c.name;
    EXPECT_NEAR(list.vertices.front().u, 0.5f, 1e-4f) << c.name;
    EXPECT_NEAR(list.vertices.front().v, 0.5f, 1e-4f) << c.name;
    for (const UiVertex& v : list.vertices) {
      EXPECT_TRUE(v.x >= c.minX - 1e-3f && v.x <= c.maxX + 1e-3f && v.y >= c.minY - 1e-3f && v.y <= c.maxY + 1e-3f)
          << c.name << ": vertex at " << v.x << ", " << v.y;
      // Texture coordinates follow the position across the rectangle.
      EXPECT_NEAR(v.u, (v.x - LEFT) / (RIGHT - LEFT), 1e-4f) << c.name;
      EXPECT_NEAR(v.v, (v.y - TOP) / (BOTTOM - TOP), 1e-4f) << c.name;
    }
  }
}

// An empty sprite still gets the round fill, as a plain coloured shape. Half of 20000 is 10000
// whatever the origin, so the origin is left at its default. The expected colour goes through
// pack, which keeps the test free of the byte order.
TEST(ImageFill, AGaugeWithoutAPictureFillsItsColour) {
  ImageUi ui;
  ui.image->sprite = Sprite{};
  ui.image->color = {1, 0, 0, 1};
  ui.image->type = Image::Type::FILLED;
  ui.image->fillMethod = Image::FillMethod::RADIAL_360;
  ui.image->fillAmount = 0.5f;
  const UiDrawList list = ui.paint();
  EXPECT_NEAR(coveredArea(list), 10000, 1.0f);
  EXPECT_EQ(list.vertices.front().color, UiDrawList::pack({1, 0, 0, 1}));
}

// Four edges on each axis make three columns and three rows. Corners keep the size their border
// gives them, and only the cells between them take up the rest.
TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches) {
  struct Case {
    const char* name;
    // The order here is bottom before top, while ys and vs start from the top, so the last value
    // sets the first inner edge. With {6, 4, 8, 12} the top border of 12 gives 590 + 12 = 602 and
    // v 12 / 30 = 0.4, and the bottom border of 4 gives 690 - 4 = 686.
    glm::vec4 border;  // left, bottom, right, top, texture pixels of a 30 x 30 picture
    // Divides the border's drawn size but not its texture share: 10 texture pixels at 2 per unit
    // are drawn 5 wide, ending at 265, and still reach u 1/3.
    float pixelsPerUnit;
    float xs[4], ys[4];  // cell edges, pixels (ys from the top)
    float us[4], vs[4];
  };
  const Case cases[] = {
      {"even borders",
       {10, 10, 10, 10}, 1, {LEFT, 270, 450, RIGHT}, {TOP, 600, 680, BOTTOM}, {0, 1 / 3.0f, 2 / 3.0f, 1}, {0, 1 / 3.0f, 2 / 3.0f, 1}},
      {"uneven borders",
       {6, 4, 8, 12}, 1, {LEFT, 266, 452, RIGHT}, {TOP, 602, 686, BOTTOM}, {0, 0.2f, 1 - 8 / 30.0f, 1}, {0, 0.4f, 1 - 4 / 30.0f, 1}},
      {"art drawn at two pixels per unit",
       {10, 10, 10, 10}, 2, {LEFT, 265, 455, RIGHT}, {TOP, 595, 685, BOTTOM}, {0, 1 / 3.0f, 2 / 3.0f, 1}, {0, 1 / 3.0f, 2 / 3.0f, 1}},
  };
  for (const Case& c : cases) {
    ImageUi ui;
    ui.image->sprite = pictureOf(30, 30, c.pixelsPerUnit);
    // The border is set after the sprite, since assigning a whole sprite would overwrite it.
    ui.image->sprite.border = c.border;
    ui.image->type = Image::Type::SLICED;
    const std::vector<Quad> drawn = quads(ui.paint());
    ASSERT_EQ(drawn.size(), 9u) << c.name;
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Cells are drawn row by row from the top left, so the cell at row 1, column 2 is number
        // 5.
        expectQuad(drawn[static_cast<std::size_t>(row * 3 + col)],
                   {c.xs[col], c.ys[row], c.xs[col + 1], c.ys[row + 1], c.us[col], c.vs[row], c.us[col + 1], c.vs[row + 1]},
                   std::string(c.name) + " cell " + std::to_string(row) + "," + std::to_string(col));
      }
    }
  }
}

TEST(NineSlice, BordersShrinkTogetherInASmallRectangle) {
  // 12 x 12 units with corners of 10: each corner becomes 6, and nothing is left between.
  ImageUi ui({12, 12});
  ui.image->sprite = pictureOf(30, 30);
  ui.image->sprite.border = {10, 10, 10, 10};
  ui.image->type = Image::Type::SLICED;
  const std::vector<Quad> drawn = quads(ui.paint());
  // The borders need 20 units and only 12 are there, so each shrinks by 12 / 20 to 6. The middle
  // row and column are then empty and are left out, which leaves the four corners.
  ASSERT_EQ(drawn.size(), 4u);
  // A shrunken corner still shows its full 10 texture pixels, so its coordinates stay at 1/3.
  expectQuad(drawn[0], {354, 634, 360, 640, 0, 0, 1 / 3.0f, 1 / 3.0f}, "top left");
  expectQuad(drawn[3], {360, 640, 366, 646, 2 / 3.0f, 2 / 3.0f, 1, 1}, "bottom right");
}

TEST(NineSlice, BordersFollowTheElementsScale) {
  ImageUi ui;
  ui.image->sprite = pictureOf(30, 30);
  ui.image->sprite.border = {10, 10, 10, 10};
  ui.image->type = Image::Type::SLICED;
  ui.object->transform().setLocalScale({2, 2, 1});
  const std::vector<Quad> drawn = quads(ui.paint());
  ASSERT_EQ(drawn.size(), 9u);
  // 400 x 200 pixels about the same centre, with corners of 20.
  expectQuad(drawn[0], {160, 540, 180, 560, 0, 0, 1 / 3.0f, 1 / 3.0f}, "top left");
  // Cell 4 is the centre one, at row 1, column 1. The outer edges are 160..560 and 540..740, and
  // taking 20 off each side gives 180..540 and 560..720.
  expectQuad(drawn[4], {180, 560, 540, 720, 1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f}, "middle");
}

// With no borders to keep, a sliced image is one rectangle and not nine cells.
TEST(NineSlice, APictureWithoutBordersDrawsWhole) {
  ImageUi ui;
  ui.image->type = Image::Type::SLICED;
  const std::vector<Quad> drawn = quads(ui.paint());
  ASSERT_EQ(drawn.size(), 1u);
  expectQuad(drawn[0], {LEFT, TOP, RIGHT, BOTTOM, 0, 0, 1, 1}, "whole");
}

TEST(Image, KeepsItsProportionsWhenAsked) {
  // A 64 x 32 picture in a 200 x 200 square: 200 x 100, centred.
  ImageUi ui({200, 200});
  // The picture grows by the smaller of 200 / 64 and 200 / 32, which is 3.125. The square spans
  // 540..740, so 50 pixels stay free above and below, and the texture is shown whole, not cropped.
  ui.image->preserveAspect = true;
  const std::vector<Quad> drawn = quads(ui.paint());
  ASSERT_EQ(drawn.size(), 1u);
  expectQuad(drawn[0], {LEFT, 590, RIGHT, 690, 0, 0, 1, 1}, "letterboxed");
}

TEST(Image, APartOfATextureMapsToItsOwnCoordinates) {
  ImageUi ui;
  // The values are x, y, width and height in texture pixels: u runs from 16 / 64 to 48 / 64 and v
  // from 8 / 32 to 24 / 32. The part is centred, so the test does not tell from which edge y is
  // counted.
  ui.image->sprite.rect = {16, 8, 32, 16};  // the middle of the 64 x 32 picture
  const std::vector<Quad> drawn = quads(ui.paint());
  ASSERT_EQ(drawn.size(), 1u);
  expectQuad(drawn[0], {LEFT, TOP, RIGHT, BOTTOM, 0.25f, 0.25f, 0.75f, 0.75f}, "sub-picture");
}
