// The turned pin, from the profile of a regulation pin (inches, 15 tall, 4.766 at its
// widest) scaled to the lane's pin height.
#include "content/art/pin_art.h"

#include <vector>

#include "content/art/mesh_builder.h"
#include "content/lane/lane_dimensions.h"

namespace PinArt {

namespace {

// How much of the profile a level keeps.
enum class Detail {
  FULL,        ///< every row
  LEAN,        ///< without the rows a pin a few dozen pixels tall does not show
  SILHOUETTE,  ///< the outline and one neck band: shadows, mirror images, other lanes' pins
  SPECK,       ///< base, belly, shoulder, band and head: other lanes' pins from afar
};

std::shared_ptr<const Mesh> turnedPin(int segments, Detail detail) {
  const glm::vec4 white(0.97f, 0.96f, 0.93f, 1.0f);
  const glm::vec4 red(0.82f, 0.05f, 0.06f, 1.0f);
  // Height and diameter in inches; the neck stripes sit between 9.35 and 10.95.
  struct Row {
    float height, diameter;
  };
  const std::vector<Row> rows = {{0.0f, 0.0f},   {0.0f, 2.0f},   {0.4f, 2.5f},   {1.5f, 3.45f},  {3.0f, 4.35f},
                                 {4.5f, 4.766f}, {5.9f, 4.55f},  {7.25f, 3.95f}, {8.6f, 2.95f},  {9.45f, 2.36f},
                                 {9.75f, 2.12f}, {10.15f, 1.84f}, {10.55f, 1.82f}, {10.85f, 1.88f}, {11.75f, 2.28f},
                                 {12.6f, 2.5f},  {13.4f, 2.54f}, {14.1f, 2.3f},  {14.6f, 1.75f}, {14.9f, 0.9f},
                                 {15.0f, 0.0f}};
  const float scale = LaneDimensions::PIN_HEIGHT / 15.0f;
  // Two stripes with a white gap between them; seen as a silhouette they merge into one band.
  const bool oneBand = detail == Detail::SILHOUETTE || detail == Detail::SPECK;
  auto inStripe = [&](float x) {
    if (oneBand) return x > 9.35f && x < 10.95f;
    return (x > 9.35f && x < 9.95f) || (x > 10.35f && x < 10.95f);
  };
  // At a boundary the upper or lower colour is taken, so the stripe edges are sharp.
  auto colourAt = [&](float h, bool above) { return inStripe(h + (above ? 0.001f : -0.001f)) ? red : white; };
  std::vector<float> boundaries = {9.35f, 10.95f};
  if (!oneBand) boundaries = {9.35f, 9.95f, 10.35f, 10.95f};
  auto diameterAt = [&](float h) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
      if (h <= rows[i].height && rows[i].height > rows[i - 1].height) {
        const float t = (h - rows[i - 1].height) / (rows[i].height - rows[i - 1].height);
        return rows[i - 1].diameter + (rows[i].diameter - rows[i - 1].diameter) * t;
      }
    }
    return rows.back().diameter;
  };
  auto kept = [&](float h) {
    // The rows inside the neck, next to the belly and near the crown.
    const bool fine = (h > 0.3f && h < 0.5f) || (h > 5.8f && h < 6.0f) || (h > 9.4f && h < 10.9f) ||
                      (h > 13.3f && h < 13.5f) || (h > 14.5f && h < 14.7f);
    // What still shapes the outline from afar: base, belly, shoulder, neck, head.
    const bool outline = h < 0.1f || h == 1.5f || h == 4.5f || h == 7.25f || h == 8.6f || h == 10.15f || h == 12.6f ||
                         h == 14.1f || h > 14.95f;
    const bool speck = h < 0.1f || h == 4.5f || h == 8.6f || h == 12.6f || h > 14.95f;
    switch (detail) {
      case Detail::FULL: return true;
      case Detail::LEAN: return !fine;
      case Detail::SILHOUETTE: return outline;
      case Detail::SPECK: return speck;
    }
    return true;
  };
  std::vector<Row> chosen;
  for (const Row& row : rows) {
    if (kept(row.height)) chosen.push_back(row);
  }
  std::vector<ProfilePoint> profile;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const Row& row = chosen[i];
    profile.push_back({row.height * scale, row.diameter * 0.5f * scale, colourAt(row.height, false)});
    for (float b : boundaries) {
      const float next = i + 1 < chosen.size() ? chosen[i + 1].height : 99.0f;
      if (b > row.height && b < next) {
        const float r = diameterAt(b) * 0.5f * scale;
        profile.push_back({b * scale, r, colourAt(b, false)});
        profile.push_back({b * scale, r, colourAt(b, true)});
      }
    }
  }
  return std::make_shared<const Mesh>(MeshBuilder::lathe(profile, segments));
}

}  // namespace

std::shared_ptr<const Mesh> mesh() {
  static const auto pin = turnedPin(12, Detail::FULL);
  return pin;
}

std::shared_ptr<const Mesh> farMesh() {
  static const auto pin = turnedPin(8, Detail::LEAN);
  return pin;
}

std::shared_ptr<const Mesh> distantMesh() {
  static const auto pin = turnedPin(6, Detail::SILHOUETTE);
  return pin;
}

std::shared_ptr<const Mesh> speckMesh() {
  static const auto pin = turnedPin(4, Detail::SPECK);
  return pin;
}

std::shared_ptr<Material> material() {
  static const auto m = [] {
    auto pin = std::make_shared<Material>();
    pin->specular = 0.7f;
    pin->shininess = 60.0f;
    pin->rim = 0.25f;
    pin->cullBackFaces = true;
    return pin;
  }();
  return m;
}

std::shared_ptr<Material> bonusMaterial() {
  static const auto m = [] {
    auto gold = std::make_shared<Material>();
    gold->color = glm::vec4(1.0f, 0.78f, 0.25f, 1.0f);
    gold->specular = 1.3f;
    gold->shininess = 90.0f;
    gold->rim = 0.8f;
    gold->emission = glm::vec3(0.18f, 0.11f, 0.0f);
    gold->cullBackFaces = true;
    return gold;
  }();
  return m;
}

}  // namespace PinArt
