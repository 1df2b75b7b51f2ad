// Dressing the lane scene.
#include "content/art/art_dressing.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "content/art/background_art.h"
#include "content/art/ball_art.h"
#include "content/art/lane_art.h"
#include "content/art/mesh_builder.h"
#include "content/art/pin_art.h"
#include "content/lane/lane_dimensions.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace LD = LaneDimensions;

namespace {

// Remembers which design a dressed ball shows, so the ghost look can be undone.
class BallLook : public Component {
 public:
  int ballType = 0;
  bool ghost = false;
};

void removeArt(GameObject& object) {
  for (Transform* child : object.transform().children()) {
    if (child->gameObject().name() == ArtDressing::ART_CHILD) child->gameObject().destroy();
  }
}

// Puts a mesh built in world coordinates on a child of `object`, in the object's own
// space, so the art lands where it belongs whatever the object's transform is.
void attachWorldMesh(Scene& scene, GameObject& object, const Mesh& world, const std::shared_ptr<Material>& material,
                     bool castShadows) {
  GameObject& art = scene.createObject(ArtDressing::ART_CHILD, &object.transform());
  auto local = std::make_shared<Mesh>();
  local->append(world, glm::inverse(object.transform().localToWorldMatrix()));
  auto& renderer = art.addComponent<MeshRenderer>(std::move(local), material);
  renderer.castShadows = castShadows;
}

// The lane object to dress, or a stand-in at the origin when the scene has none.
GameObject& laneObject(Scene& scene, const char* name) {
  if (GameObject* found = scene.find(name)) return *found;
  const std::string standIn = std::string("Art_") + name;
  if (GameObject* found = scene.find(standIn)) return *found;
  return scene.createObject(standIn);
}

Mesh gutterBlocker(float laneWidth) {
  Mesh mesh;
  const float length = LD::HEAD_PIN_Z - 2.0f;
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (laneWidth * 0.5f + LD::GUTTER_WIDTH * 0.5f);
    // Padded bumper rails with red and white sleeves.
    for (float z = 0.0f; z < length; z += 2.0f) {
      const glm::vec4 c = static_cast<int>(z / 2.0f) % 2 ? glm::vec4(0.95f, 0.95f, 0.95f, 1) : glm::vec4(0.85f, 0.1f, 0.1f, 1);
      mesh.append(MeshBuilder::box(Vector3(x, 0.2f, z + 1.0f), Vector3(LD::GUTTER_WIDTH * 0.9f, 0.45f, 2.0f), c));
    }
  }
  return mesh;
}

void placeLight(Scene& scene, const RoomLight& room) {
  GameObject* object = scene.find("KeyLight");
  if (object == nullptr) object = &scene.createObject("KeyLight");
  Light* light = object->getComponent<Light>();
  if (light == nullptr) light = &object->addComponent<Light>();
  object->transform().setRotation(math::lookRotation(glm::normalize(room.direction)));
  light->color = room.color;
  light->intensity = room.intensity;
  light->ambientSky = room.ambientSky;
  light->ambientGround = room.ambientGround;
  light->fogColor = room.fogColor;
  light->fogDensity = room.fogDensity;
}

}  // namespace

GameObject& ArtDressing::buildRoom(Scene& scene, Transform* parent, int bgType, int laneType) {
  const bool wide = laneType == LaneArt::BONUS_LANE || bgType == BackgroundArt::BONUS;
  const float width = wide ? LD::BONUS_LANE_WIDTH : LD::LANE_WIDTH;
  if (GameObject* old = scene.find("Room")) old->destroy();
  Room room = BackgroundArt::build(bgType, width);
  GameObject& root = scene.createObject("Room", parent);
  scene.createObject("RoomShell", &root.transform()).addComponent<MeshRenderer>(room.shell, BackgroundArt::shellMaterial()).castShadows = false;
  scene.createObject("MaskingPanel", &root.transform()).addComponent<MeshRenderer>(room.maskingPanel, room.maskingMaterial).castShadows = false;

  // Neighbour lanes, each with its rack: shared meshes, so all of them together cost
  // three instanced draws (wood, fittings, pins), and each lane or rack out of view is
  // skipped.
  static const LaneExtent plain = LaneExtent::forLane(false);
  static const auto neighbourWoodMesh = [] {
    Mesh wood = LaneArt::laneBed(plain);
    wood.append(LaneArt::pinDeck(plain));
    return std::make_shared<const Mesh>(std::move(wood));
  }();
  const float pitch = BackgroundArt::lanePitch(width) * 0.5f + BackgroundArt::lanePitch(LD::LANE_WIDTH) * 0.5f;
  // The neighbours' lanes never move and are seen from afar: their light is worked out
  // here, once, and they are drawn unlit (no mirror, no shadows), which keeps them cheap.
  const RoomLight& L = room.light;
  const Vector3 toLight = -glm::normalize(Vector3(L.direction));
  auto litBy = [&](const Vector3& normal, float specular) {
    const float diffuse = std::max(glm::dot(normal, toLight), 0.0f);
    const glm::vec3 ambient = glm::mix(L.ambientGround, L.ambientSky, normal.y * 0.5f + 0.5f);
    return ambient + L.color * L.intensity * (diffuse + specular);
  };
  // `source` in `material` with the light kept in its vertex colours.
  auto baked = [&](const Mesh& source, const Material& material, float specular) {
    Mesh mesh = source;
    for (Vertex& v : mesh.vertices) {
      const glm::vec3 light = litBy(glm::normalize(v.normal), specular);
      v.color = glm::vec4(glm::vec3(v.color) * glm::vec3(material.color) * light, v.color.a * material.color.a);
    }
    return mesh;
  };
  auto neighbourWood = std::make_shared<Material>(*LaneArt::woodMaterial(room.neighbourLaneType));
  neighbourWood->reflectivity = 0.0f;
  neighbourWood->receiveShadows = false;
  neighbourWood->unlit = true;
  neighbourWood->color = glm::vec4(glm::vec3(neighbourWood->color) * litBy(Vector3(0, 1, 0), 0.12f), neighbourWood->color.a);
  Mesh fittings = baked(LaneArt::markings(plain, glm::vec4(0.3f, 0.08f, 0.05f, 1)), *LaneArt::paintMaterial(), 0.0f);
  fittings.append(baked(LaneArt::pitAndKickbacks(plain), *LaneArt::paintMaterial(), 0.0f));
  fittings.append(baked(LaneArt::backWall(plain), *LaneArt::paintMaterial(), 0.0f));
  for (int side : {-1, 1}) {
    fittings.append(baked(LaneArt::gutter(plain, side, glm::vec3(0.5f), LaneArt::DISTANT_GUTTER_SEGMENTS), *LaneArt::metalMaterial(), 0.1f));
  }
  const std::shared_ptr<const Mesh> neighbourFittings = std::make_shared<const Mesh>(std::move(fittings));
  // A neighbour's ten pins as one mesh round its head pin: one object per rack for the
  // frame to gather, not ten, drawn as specks from afar.
  auto rackOf = [&](const Mesh& source) {
    const Mesh pin = baked(source, Material{}, 0.0f);
    Mesh rack;
    for (int number = 1; number <= 10; ++number) {
      const LD::PinSpot spot = LD::pinSpot(number);
      rack.append(pin, glm::translate(Matrix4(1.0f), Vector3(spot.x, 0, spot.z)));
    }
    return std::make_shared<const Mesh>(std::move(rack));
  };
  const std::shared_ptr<const Mesh> neighbourRack = rackOf(*PinArt::distantMesh());
  const std::shared_ptr<const Mesh> speckRack = rackOf(*PinArt::speckMesh());
  auto unlit = std::make_shared<Material>();
  unlit->unlit = true;
  // Seen only from the bowler's side: the faces turned away are hidden behind the others.
  unlit->cullBackFaces = true;
  neighbourWood->cullBackFaces = true;
  auto pinMaterial = std::make_shared<Material>(*unlit);
  pinMaterial->cullBackFaces = true;
  for (int n = 1; n <= room.neighbourLanesEachSide; ++n) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (pitch + BackgroundArt::lanePitch(LD::LANE_WIDTH) * static_cast<float>(n - 1));
      GameObject& lane = scene.createObject("NeighbourLane", &root.transform());
      lane.transform().setLocalPosition(Vector3(x, 0, 0));
      lane.addComponent<MeshRenderer>(neighbourWoodMesh, neighbourWood).castShadows = false;
      lane.addComponent<MeshRenderer>(neighbourFittings, unlit).castShadows = false;
      GameObject& pins = scene.createObject("NeighbourPins", &lane.transform());
      pins.transform().setLocalPosition(Vector3(0, 0, LD::HEAD_PIN_Z));
      MeshRenderer& rack = pins.addComponent<MeshRenderer>(neighbourRack, pinMaterial);
      rack.castShadows = false;
      rack.farMesh = speckRack;
      rack.farDistance = PinArt::SPECK_DISTANCE;
    }
  }
  placeLight(scene, room.light);
  for (Camera* camera : scene.findComponents<Camera>(true)) camera->backgroundColor = room.light.clearColor;
  return root;
}

void ArtDressing::dressScene(Scene& scene, const DressingOptions& options) {
  const bool wide = options.laneType == LaneArt::BONUS_LANE || options.bgType == BackgroundArt::BONUS;
  const LaneExtent extent = LaneExtent::forLane(wide);
  const float width = extent.width;
  const LaneLook look = LaneLook::forType(wide ? LaneArt::BONUS_LANE : options.laneType);
  const int laneType = wide ? LaneArt::BONUS_LANE : options.laneType;

  // The lane's parts never move against each other: their art is merged by material and
  // hangs on the lane object, one draw per material (wood, paint, metal).
  GameObject& lane = laneObject(scene, scene.find("Lane") == nullptr && scene.find("Ground") != nullptr ? "Ground" : "Lane");
  for (const char* part : {"Gutter_L", "Gutter_R", "PinDeck", "Pit", "BackWall"}) {
    if (GameObject* object = scene.find(part)) removeArt(*object);
  }
  removeArt(lane);
  Mesh wood = LaneArt::laneBed(extent);
  wood.append(LaneArt::pinDeck(extent));
  Mesh paint = LaneArt::markings(extent, look.markingColor);
  paint.append(LaneArt::pitAndKickbacks(extent));
  paint.append(LaneArt::backWall(extent));
  Mesh metal = LaneArt::gutter(extent, -1, look.gutterColor);
  metal.append(LaneArt::gutter(extent, 1, look.gutterColor));
  attachWorldMesh(scene, lane, wood, LaneArt::woodMaterial(laneType), false);
  attachWorldMesh(scene, lane, paint, LaneArt::paintMaterial(), false);
  attachWorldMesh(scene, lane, metal, LaneArt::metalMaterial(), false);
  // The gutter blocker item: only when the scene has one (it shows while the item is on).
  for (const auto& object : scene.objects()) {
    if (object->name() != "GutterBlocker" || object->isDestroyed()) continue;
    removeArt(*object);
    attachWorldMesh(scene, *object, gutterBlocker(width), LaneArt::paintMaterial(), true);
  }

  for (const auto& object : scene.objects()) {
    if (object->isDestroyed()) continue;
    const std::string& name = object->name();
    if (name.size() > 3 && name.compare(0, 3, "Pin") == 0 && std::isdigit(static_cast<unsigned char>(name[3])) &&
        object->transform().parent() != nullptr &&
        object->transform().parent()->gameObject().name().compare(0, 7, "PinRack") == 0) {
      dressPin(*object, options.pinOriginHeight);
    }
  }
  // The drawn ball is the ball's "...Model" child where it has one (it turns as it rolls).
  for (const char* name : {"Ball", "TwinBall"}) {
    for (const auto& object : scene.objects()) {
      if (object->name() != name || object->isDestroyed()) continue;
      Transform* model = object->transform().find(std::string(name) + "Model");
      dressBall(model != nullptr ? model->gameObject() : *object, options.ballType);
    }
  }
  for (const char* name : {"MainCamera", "Main Camera", "SubCamera"}) {
    GameObject* object = scene.find(name);
    if (object == nullptr) continue;
    if (object->getComponent<Camera>() == nullptr) {
      Camera& camera = object->addComponent<Camera>();
      // The sub camera only draws while the match switches it in.
      if (std::string(name) == "SubCamera") camera.setEnabled(false);
    }
  }
  buildRoom(scene, nullptr, options.bgType, laneType);
}

void ArtDressing::dressPin(GameObject& pin, float originHeight) {
  static std::shared_ptr<const Mesh> shifted;
  static float shiftedFor = 0.0f;
  std::shared_ptr<const Mesh> mesh = PinArt::mesh();
  // A pin whose origin is not at its base has no lighter levels: they stand on their base.
  const bool shiftedOrigin = std::abs(originHeight) > 1e-4f;
  if (shiftedOrigin) {
    if (!shifted || shiftedFor != originHeight) {
      auto moved = std::make_shared<Mesh>();
      moved->append(*PinArt::mesh(), glm::translate(Matrix4(1.0f), Vector3(0, -originHeight, 0)));
      shifted = std::move(moved);
      shiftedFor = originHeight;
    }
    mesh = shifted;
  }
  MeshRenderer* renderer = pin.getComponent<MeshRenderer>();
  if (renderer == nullptr) renderer = &pin.addComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->farMesh = shiftedOrigin ? nullptr : PinArt::farMesh();
  renderer->farDistance = PinArt::FAR_DISTANCE;
  renderer->distantDistance = PinArt::DISTANT_DISTANCE;
  renderer->farStandIn = shiftedOrigin ? nullptr : PinArt::distantMesh();
  renderer->distantStandIn = shiftedOrigin ? nullptr : PinArt::speckMesh();
  renderer->standIn = shiftedOrigin ? nullptr : PinArt::farMesh();
  renderer->material = PinArt::material();
  renderer->reflected = true;
}

void ArtDressing::setBonusPin(GameObject& pin, bool bonus) {
  if (MeshRenderer* renderer = pin.getComponent<MeshRenderer>()) {
    renderer->material = bonus ? PinArt::bonusMaterial() : PinArt::material();
  }
}

void ArtDressing::dressBall(GameObject& ball, int ballType) {
  BallLook* look = ball.getComponent<BallLook>();
  if (look == nullptr) look = &ball.addComponent<BallLook>();
  look->ballType = ballType;
  MeshRenderer* renderer = ball.getComponent<MeshRenderer>();
  if (renderer == nullptr) renderer = &ball.addComponent<MeshRenderer>();
  renderer->mesh = BallArt::mesh();
  renderer->standIn = BallArt::standInMesh();
  renderer->material = look->ghost ? BallArt::ghostMaterial(ballType) : BallArt::material(ballType);
  renderer->reflected = true;
}

void ArtDressing::setGhostBall(GameObject& ball, bool ghost) {
  BallLook* look = ball.getComponent<BallLook>();
  if (look == nullptr) {
    dressBall(ball, 0);
    look = ball.getComponent<BallLook>();
  }
  look->ghost = ghost;
  if (MeshRenderer* renderer = ball.getComponent<MeshRenderer>()) {
    renderer->material = ghost ? BallArt::ghostMaterial(look->ballType) : BallArt::material(look->ballType);
    renderer->castShadows = !ghost;
  }
}
