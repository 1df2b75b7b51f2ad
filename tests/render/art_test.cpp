// The dressing and the procedural art: what the lane and its objects get, shared
// meshes, the pin's proportions, distinct ball designs and rooms.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/art_dressing.h"
#include "content/art/background_art.h"
#include "content/art/mesh_builder.h"
#include "content/art/ball_art.h"
#include "content/art/obstacle_art.h"
#include "content/art/pin_art.h"
#include "content/art/preview_scene.h"
#include "content/lane/lane_dimensions.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

int artChildren(GameObject& object) {
  int count = 0;
  for (Transform* child : object.transform().children()) {
    if (child->gameObject().name() == ArtDressing::ART_CHILD && !child->gameObject().isDestroyed()) ++count;
  }
  return count;
}

TEST(ArtDressing, TheLaneGetsItsLookOnceEvenWhenDressedAgain) {
  Scene scene("GameScene");
  PreviewScene::build(scene, PreviewOptions{});
  // Bed and deck, gutters, markings, pit and back wall: one merged mesh per material.
  const int laneArt = artChildren(*scene.find("Lane"));
  EXPECT_EQ(laneArt, 3);
  std::set<const Material*> materials;
  for (Transform* child : scene.find("Lane")->transform().children()) {
    materials.insert(child->gameObject().getComponent<MeshRenderer>()->material.get());
  }
  EXPECT_EQ(materials.size(), 3u);
  DressingOptions again;
  again.bgType = 3;
  ArtDressing::dressScene(scene, again);
  scene.removeDestroyed();
  EXPECT_EQ(artChildren(*scene.find("Lane")), laneArt);
  EXPECT_EQ(scene.findComponents<Light>().size(), 1u);
  int rooms = 0;
  for (const auto& object : scene.objects()) rooms += object->name() == "Room" && !object->isDestroyed();
  EXPECT_EQ(rooms, 1);
}

TEST(ArtDressing, PinsShareOneMeshAndBonusAndGhostLooksSwapMaterials) {
  Scene scene("GameScene");
  PreviewScene::build(scene, PreviewOptions{});
  std::set<const Mesh*> meshes;
  for (int n = 1; n <= 10; ++n) {
    auto* renderer = scene.find("PinRack/Pin" + std::to_string(n))->getComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << n;
    meshes.insert(renderer->mesh.get());
  }
  EXPECT_EQ(meshes.size(), 1u);
  GameObject& pin = *scene.find("PinRack/Pin5");
  ArtDressing::setBonusPin(pin, true);
  EXPECT_EQ(pin.getComponent<MeshRenderer>()->material, PinArt::bonusMaterial());
  ArtDressing::setBonusPin(pin, false);
  EXPECT_EQ(pin.getComponent<MeshRenderer>()->material, PinArt::material());

  GameObject& ball = *scene.find("Ball");
  ArtDressing::setGhostBall(ball, true);
  EXPECT_TRUE(ball.getComponent<MeshRenderer>()->material->transparent());
  ArtDressing::dressBall(ball, 4);  // changing the ball keeps the ghost look on
  EXPECT_EQ(ball.getComponent<MeshRenderer>()->material, BallArt::ghostMaterial(4));
  ArtDressing::setGhostBall(ball, false);
  EXPECT_EQ(ball.getComponent<MeshRenderer>()->material, BallArt::material(4));
}

TEST(PinArt, EveryLevelOfDetailHasTheLanesProportionsAndRedNeckStripes) {
  std::size_t previous = 0;
  for (const auto& level : {PinArt::mesh(), PinArt::farMesh(), PinArt::distantMesh(), PinArt::speckMesh()}) {
    const Mesh& pin = *level;
    SCOPED_TRACE(pin.triangleCount());
    EXPECT_NEAR(pin.boundsMax().y, LaneDimensions::PIN_HEIGHT, 1e-4f);
    EXPECT_NEAR(pin.boundsMin().y, 0.0f, 1e-4f);
    EXPECT_NEAR(pin.boundsMax().x * 2.0f, LaneDimensions::PIN_MAX_DIAMETER, 0.01f);
    int red = 0;
    float lowestRed = 99.0f, highestRed = 0.0f;
    for (const Vertex& v : pin.vertices) {
      if (v.color.r > 0.7f && v.color.g < 0.2f) {
        ++red;
        lowestRed = std::min(lowestRed, v.position.y);
        highestRed = std::max(highestRed, v.position.y);
      }
    }
    EXPECT_GT(red, 0);
    // The stripes sit round the neck, between about 60 % and 75 % of the height.
    EXPECT_GT(lowestRed, 0.6f * LaneDimensions::PIN_HEIGHT);
    EXPECT_LT(highestRed, 0.75f * LaneDimensions::PIN_HEIGHT);
    // Each level further away is lighter than the one before.
    if (previous != 0) {
      EXPECT_LT(pin.triangleCount(), previous);
    }
    previous = pin.triangleCount();
  }
}

// Faces whose winding turns against their normal, and faces that turn with it: (b - a) x
// (c - a) along the normal is, in this left-handed world, clockwise seen from the side
// the normal points to, as the renderer expects of a front face.
struct Winding {
  int inward = 0, outward = 0;
};
Winding windingOf(const Mesh& mesh) {
  Winding winding;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(face) < 1e-7f) continue;  // the zero-height bands at the stripe edges
    (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f ? winding.inward : winding.outward) += 1;
  }
  return winding;
}

// The renderer skips the far side of pins and balls by their winding: every face of
// every level must wind the same way round its outward normal, or a body shows its
// inside (or vanishes in the lane's mirror).
TEST(PinArt, PinsAndBallsWindAlikeSeenFromOutside) {
  for (const auto& body : {PinArt::mesh(), PinArt::farMesh(), PinArt::distantMesh(), PinArt::speckMesh(), BallArt::mesh()}) {
    const Winding winding = windingOf(*body);
    SCOPED_TRACE(body->triangleCount());
    EXPECT_GT(winding.outward, 0);
    EXPECT_EQ(winding.inward, 0);
  }
}

TEST(MeshBuilder, EveryShapeWindsClockwiseSeenFromTheSideItFaces) {
  const glm::vec4 white(1.0f);
  const std::vector<std::pair<const char*, Mesh>> shapes = {
      {"box", MeshBuilder::box(Vector3(1, 2, 3), Vector3(1, 2, 3))},
      {"plane", MeshBuilder::plane(Vector3(0.0f), 2.0f, 8.0f, white, Vector2(1, 1), 4)},
      {"lathe", MeshBuilder::lathe({{0.0f, 0.0f}, {0.0f, 1.0f}, {2.0f, 0.5f}, {2.0f, 0.0f}}, 8)},
      {"sphere", MeshBuilder::sphere(1.0f, 8, 12)},
      {"cylinder", MeshBuilder::cylinder(0.5f, 2.0f, 10)},
      {"half pipe", MeshBuilder::halfPipe(0.5f, 10.0f, 6)},
      {"polygon", MeshBuilder::flatPolygon({{0, 0}, {1, 0}, {0.5f, 1}}, 0.0f, white)},
      {"polygon given the other way round", MeshBuilder::flatPolygon({{0, 0}, {0.5f, 1}, {1, 0}}, 0.0f, white)},
      {"disc", MeshBuilder::disc(Vector2(0.0f), 1.0f, 0.0f, 12, white)},
      {"wall", MeshBuilder::wall(-1.0f, 1.0f, 0.0f, 2.0f, 5.0f, white, white)},
  };
  for (const auto& [name, mesh] : shapes) {
    const Winding winding = windingOf(mesh);
    EXPECT_GT(winding.outward, 0) << name;
    EXPECT_EQ(winding.inward, 0) << name;
  }
  // A mirrored copy keeps its faces turned the way its normals point.
  Mesh mirrored;
  mirrored.append(MeshBuilder::box(Vector3(0.0f), Vector3(1.0f)), glm::scale(Matrix4(1.0f), Vector3(-1, 1, 1)));
  EXPECT_EQ(windingOf(mirrored).inward, 0);
}

// The room is drawn with its back faces skipped: a face wound against the side it shows
// (a lamp's front, a wall's face toward the lanes) would vanish from the picture.
TEST(BackgroundArt, EveryFaceOfEveryRoomTurnsToTheSideItShows) {
  for (int bg = 0; bg <= BackgroundArt::BONUS; ++bg) {
    const Room room = BackgroundArt::build(bg, bg == BackgroundArt::BONUS ? LaneDimensions::BONUS_LANE_WIDTH : LaneDimensions::LANE_WIDTH);
    ASSERT_TRUE(BackgroundArt::shellMaterial()->cullBackFaces);
    const Winding winding = windingOf(*room.shell);
    EXPECT_GT(winding.outward, 0) << bg;
    EXPECT_EQ(winding.inward, 0) << bg;
  }
}

TEST(BallArt, TenDistinctDesigns) {
  std::set<std::vector<std::uint8_t>> pictures;
  for (int type = 0; type < BallArt::COUNT; ++type) {
    ASSERT_NE(BallArt::material(type)->texture, nullptr);
    pictures.insert(BallArt::material(type)->texture->pixels);
    EXPECT_FALSE(BallArt::material(type)->transparent());
  }
  EXPECT_EQ(pictures.size(), 10u);
  EXPECT_EQ(BallArt::material(-3), BallArt::material(0));
  EXPECT_EQ(BallArt::material(42), BallArt::material(9));
}

TEST(BackgroundArt, SixRoomsWithTheirOwnLightAndColours) {
  std::set<std::tuple<float, float, float>> skies;
  for (int bg = 0; bg <= BackgroundArt::BONUS; ++bg) {
    const Room room = BackgroundArt::build(bg, bg == BackgroundArt::BONUS ? LaneDimensions::BONUS_LANE_WIDTH : LaneDimensions::LANE_WIDTH);
    EXPECT_FALSE(room.shell->empty()) << bg;
    ASSERT_NE(room.maskingMaterial->texture, nullptr);
    skies.insert({room.light.clearColor.r, room.light.clearColor.g, room.light.clearColor.b});
  }
  EXPECT_EQ(skies.size(), 6u);
}

TEST(ObstacleArt, EveryObstacleTypeHasALook) {
  for (int type = 0; type < ObstacleArt::TYPE_COUNT; ++type) {
    ASSERT_NE(ObstacleArt::mesh(type), nullptr) << type;
    EXPECT_FALSE(ObstacleArt::mesh(type)->empty()) << type;
  }
  EXPECT_EQ(ObstacleArt::mesh(-1), nullptr);
  EXPECT_EQ(ObstacleArt::mesh(ObstacleArt::TYPE_COUNT), nullptr);
  EXPECT_FALSE(ObstacleArt::shutterMesh()->empty());
}

}  // namespace
