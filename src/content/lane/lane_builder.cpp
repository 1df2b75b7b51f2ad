#include "content/lane/lane_builder.h"

#include <string>

#include "content/lane/lane_dimensions.h"
#include "content/lane/lane_physics.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace {

using namespace LaneDimensions;

constexpr float kRailWidth = 0.3f;
constexpr float kRailHeight = 0.5f;
constexpr float kGutterWallHeight = 1.0f;
constexpr float kKickbackHeight = 6.0f;  // as high as the back wall: a pin flung sideways stays in
constexpr float kKickbackThickness = 0.5f;
constexpr float kBackWallHeight = 6.0f;
constexpr float kBackWallThickness = 0.6f;
constexpr float kFinishHeight = 5.5f;
constexpr float kKickbackLead = 2.0f;  ///< how far ahead of the deck the kickbacks begin
// The masking panel hung over the deck and the pit: a pin flung high off the ball or a
// kickback strikes it and drops back instead of sailing over the walls.
constexpr float kMaskingBottom = 4.0f;
constexpr float kMaskingThickness = 0.6f;

// A box with its faces given as ranges, a child of `parent`.
GameObject& box(Scene& scene, Transform& parent, const std::string& name, int layer, float x0, float x1, float y0,
                float y1, float z0, float z1, const PhysicsMaterial& material) {
  GameObject& object = scene.createObject(name, &parent);
  object.setLayer(layer);
  object.transform().setLocalPosition(Vector3((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f));
  auto& collider = object.addComponent<BoxCollider>(Vector3(x1 - x0, y1 - y0, z1 - z0));
  collider.setMaterial(material);
  return object;
}

}  // namespace

namespace LaneBuilder {

void setGroundWidth(GameObject& ground, float width) {
  if (auto* collider = ground.getComponent<BoxCollider>()) {
    collider->setSize(Vector3(width, GROUND_HEIGHT, collider->size().z));
  }
}

LaneObjects build(Scene& scene, const LaneBuildDef& def) {
  const float width = def.bonus ? BONUS_LANE_WIDTH : LANE_WIDTH;
  const float half = width * 0.5f;
  const float deckStart = def.bonus ? FIELD_DECK_START_Z : PIN_DECK_START_Z;
  const float deckEnd = def.bonus ? FIELD_DECK_END_Z : PIN_DECK_END_Z;
  const float backWall = deckEnd + PIT_LENGTH;
  const float groundStart = deckStart - LANE_LENGTH;
  const float outer = half + GUTTER_WIDTH;  // outer edge of each gutter
  const float floorBottom = -PIT_DEPTH - 1.0f;  // solid below the surfaces: nothing slips under

  LaneObjects out;
  GameObject& lane = scene.createObject("Lane");
  Transform& root = lane.transform();
  out.lane = &lane;

  // One collider from the approach to the end of the deck: a seam where the lane meets
  // the deck would catch the rolling ball on the deck's front face and make it hop.
  const float groundLength = deckEnd - groundStart;
  GameObject& ground = scene.createObject("Ground", &root);
  ground.setLayer(Layers::GROUND);
  ground.transform().setLocalPosition(Vector3(0.0f, -GROUND_HEIGHT * 0.5f, groundStart + groundLength * 0.5f));
  ground.addComponent<BoxCollider>(Vector3(width, GROUND_HEIGHT, groundLength)).setMaterial(LanePhysics::LANE_MATERIAL);
  out.ground = &ground;

  // The gutters run from the approach to the pit; a ball (or pin) in one is caught.
  for (int side = -1; side <= 1; side += 2) {
    const bool left = side < 0;
    const float inner = half * static_cast<float>(side);
    const float far = outer * static_cast<float>(side);
    GameObject& gutter = box(scene, root, left ? "Gutter_L" : "Gutter_R", Layers::GROUND, std::min(inner, far),
                             std::max(inner, far), floorBottom, -GUTTER_DEPTH, groundStart, deckEnd,
                             LanePhysics::GUTTER_MATERIAL);
    gutter.setTag("Gutter");
    (left ? out.gutterLeft : out.gutterRight) = &gutter;
    const float wallIn = far;
    const float wallOut = far + kKickbackThickness * static_cast<float>(side);
    box(scene, root, left ? "GutterWall_L" : "GutterWall_R", Layers::GROUND, std::min(wallIn, wallOut),
        std::max(wallIn, wallOut), floorBottom, kGutterWallHeight - GUTTER_DEPTH, groundStart,
        deckStart - kKickbackLead, LanePhysics::GUTTER_MATERIAL);
    box(scene, root, left ? "Kickback_L" : "Kickback_R", Layers::GROUND, std::min(wallIn, wallOut),
        std::max(wallIn, wallOut), floorBottom, kKickbackHeight, deckStart - kKickbackLead, backWall,
        LanePhysics::KICKBACK_MATERIAL);
  }

  // The deck's body under the ground's top layer (the ground is its surface).
  out.pinDeck = &box(scene, root, "PinDeck", Layers::GROUND, -half, half, floorBottom, -GROUND_HEIGHT, deckStart,
                     deckEnd, LanePhysics::DECK_MATERIAL);
  out.pit = &box(scene, root, "Pit", Layers::GROUND, -outer, outer, floorBottom, -PIT_DEPTH, deckEnd, backWall,
                 LanePhysics::PIT_MATERIAL);
  out.pit->setTag(LanePhysics::PIT_TAG);
  out.backWall = &box(scene, root, "BackWall", Layers::GROUND, -outer - kKickbackThickness,
                      outer + kKickbackThickness, floorBottom, kBackWallHeight, backWall,
                      backWall + kBackWallThickness, LanePhysics::GUTTER_MATERIAL);
  out.masking = &box(scene, root, "Masking", Layers::GROUND, -outer - kKickbackThickness, outer + kKickbackThickness,
                     kMaskingBottom, kMaskingBottom + kMaskingThickness, deckStart - kKickbackLead,
                     backWall + kBackWallThickness, LanePhysics::GUTTER_MATERIAL);

  // The blocker: rails at the edge of the widened ground, so a ball it saves from the
  // gutter rolls on toward the pins.
  GameObject& blocker = scene.createObject("GutterBlocker", &root);
  const float blockedHalf = (def.bonus ? BONUS_LANE_WIDTH : GROUND_WIDTH_BLOCKER) * 0.5f;
  for (int side = -1; side <= 1; side += 2) {
    const float x = (blockedHalf - kRailWidth * 0.5f) * static_cast<float>(side);
    auto& rail = blocker.addComponent<BoxCollider>(Vector3(kRailWidth, kRailHeight, deckEnd - groundStart),
                                                   Vector3(x, kRailHeight * 0.5f, (groundStart + deckEnd) * 0.5f));
    rail.setMaterial(LanePhysics::GUTTER_MATERIAL);
  }
  blocker.setActive(false);
  out.gutterBlocker = &blocker;

  // The ball is inside this volume from its spawn on; it leaves it over the end of the
  // deck into the pit (or, tumbling, over a wall), and that ends the throw.
  GameObject& finish = scene.createObject("FinishLine", &root);
  finish.setLayer(LanePhysics::VOLUME_LAYER);
  const float finishStart = LANE_START_Z - 2.0f;
  const float finishEnd = deckEnd + 0.5f;
  finish.transform().setLocalPosition(Vector3(0.0f, kFinishHeight * 0.5f - 1.5f, (finishStart + finishEnd) * 0.5f));
  finish.addComponent<BoxCollider>(Vector3(2.0f * outer, kFinishHeight, finishEnd - finishStart)).setTrigger(true);
  out.finishLine = &finish;

  GameObject& spawn = scene.createObject("SpawnPoint");
  spawn.transform().setPosition(Vector3(0.0f, BALL_REST_Y, FOUL_LINE_Z));
  out.spawnPoint = &spawn;
  return out;
}

}  // namespace LaneBuilder
