// Stage obstacles get their look: every solid or drawn part of a shipped frame is drawn
// at exactly its collider's size; trigger volumes stay invisible.
#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "stage/map_tools.h"
#include "stage/obstacle_shape.h"
#include "window/obstacle_dressing.h"

namespace {

TEST(ObstacleDressing, PartsOfAShippedFrameAreDrawnAtTheirCollidersSize) {
  Engine engine;
  Scene& scene = engine.activeScene();
  MapTools& map = MapTools::createInScene(scene);
  map.setAuthoringMode(true);
  engine.runFrame();
  int parts = 0;
  for (int stage : {3, 140, 160}) {  // ramps and pillars, spinners, shutters
    ASSERT_TRUE(map.loadFrameData(stage, 0, false)) << stage;
    ObstacleDressing& dressing = scene.createObject("Dressing").addComponent<ObstacleDressing>();
    engine.runFrame();
    EXPECT_GT(dressing.dressed(), 0) << stage;
    for (ObstacleShape* shape : scene.findComponents<ObstacleShape>(true)) {
      MeshRenderer* renderer = shape->gameObject().getComponent<MeshRenderer>();
      if (shape->role == ObstacleShape::Role::TRIGGER) {
        EXPECT_EQ(renderer, nullptr) << shape->gameObject().name();
        continue;
      }
      ASSERT_NE(renderer, nullptr) << shape->gameObject().name();
      const Vector3 extent = renderer->mesh->boundsMax() - renderer->mesh->boundsMin();
      // Cylinders carry a slightly wider rim at their ends; boxes and wedges are exact.
      const float slack = shape->shape == ObstacleShape::Shape::CYLINDER ? 0.1f * shape->size.x + 1e-3f : 0.02f;
      EXPECT_NEAR(extent.x, shape->size.x, slack) << shape->gameObject().name();
      EXPECT_NEAR(extent.y, shape->size.y, 0.02f) << shape->gameObject().name();
      ++parts;
    }
    dressing.gameObject().destroy();
  }
  EXPECT_GT(parts, 10);
}

}  // namespace
