// Fuzz target: obstacles built from a frame file and run in the physics world, as a
// stage's frame loads them. The bytes are the frame file (or, when they are not a map
// file, its text). Every entry the reader accepts becomes a real obstacle on a lane;
// a few physics steps later every one of them must still stand somewhere finite (a
// scale of 3e38 or a turn time of 1e-30 once sent them beyond any number).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "stage/map_file.h"
#include "stage/map_tools.h"

namespace {

struct Lane {
  PhysicsWorld world;  // before the engine's scene content
  Engine engine;
  MapTools* map = nullptr;

  Lane() {
    Log::setLevel(Log::Level::SILENT);
    engine.addSystem(world);
    world.setGravity({0, -9.81f * 4.0f, 0});
    GameObject& ground = engine.activeScene().createObject("Ground");
    ground.setLayer(Layers::GROUND);
    ground.transform().setPosition({0, -0.5f, 50});
    ground.addComponent<BoxCollider>(Vector3(20.0f, 1.0f, 120.0f));
    map = &MapTools::createInScene(engine.activeScene());
  }
};

bool isFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// More obstacles than any shipped frame holds (at most a handful) add nothing but time.
constexpr std::size_t kMostObstacles = 12;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Lane lane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> decoded = MapFile::decode(bytes);
  const std::string text = decoded ? *decoded : std::string(bytes);
  std::vector<MapTools::ObstacleData> entries;
  std::string error;
  if (!MapTools::parseFrameText("Frame/1_0", text, entries, error)) return 0;
  if (entries.size() > kMostObstacles) entries.resize(kMostObstacles);
  for (const MapTools::ObstacleData& e : entries) {
    lane.map->createObstacle(e._type, e._action, e._position, e._rotation, e._scale, e._targetPosition,
                             e._extraValue, e._stopTime);
  }
  for (int frame = 0; frame < 6; ++frame) lane.engine.runFrame();
  for (Obstacle* obstacle : lane.map->obstacles()) {
    if (!isFinite(obstacle->transform().position())) std::abort();
    if (obstacle->body() != nullptr && !isFinite(obstacle->body()->position())) std::abort();
  }
  lane.map->clearAllObstacles();
  lane.engine.runFrame();  // let the destroyed obstacles go
  return 0;
}
