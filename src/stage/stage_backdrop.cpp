// Plain background and lane templates: an object named after the type.
#include "stage/stage_backdrop.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "stage/map_types.h"

namespace {

// The list functions and the registration share these two path helpers, so a listed path is the
// one its template is registered under.
std::string backgroundPath(int type) { return std::string("Prefab/BG/") + MapTypes::bgTypeName(type); }
std::string lanePath(int type) { return std::string("Prefab/Lane/") + MapTypes::laneTypeName(type); }

void registerOne(const std::string& path, const std::string& name, StageBackdrop::Kind kind, int type) {
  if (Templates::exists(path)) return;  // the art's own template stays
  // The builder runs long after this call has returned, so name, kind and type are captured by
  // value. Each use makes a new object that carries only a StageBackdrop.
  Templates::add(path, [name, kind, type](Scene& scene, Transform* parent) -> GameObject& {
    GameObject& object = scene.createObject(name, parent);
    object.addComponent<StageBackdrop>(kind, type);
    return object;
  });
}

}  // namespace

std::vector<std::string> StageBackdrop::backgroundList() {
  std::vector<std::string> paths;
  // The position in the list equals the type number, so callers can use a type as an index.
  for (int type = 0; type < MapTypes::BG_TYPE_COUNT; ++type) paths.push_back(backgroundPath(type));
  return paths;
}

std::vector<std::string> StageBackdrop::laneList() {
  std::vector<std::string> paths;
  for (int type = 0; type < MapTypes::LANE_TYPE_COUNT; ++type) paths.push_back(lanePath(type));
  return paths;
}

void StageBackdrop::registerTemplates() {
  for (int type = 0; type < MapTypes::BG_TYPE_COUNT; ++type) {
    // Background and lane types both count from 0, so the kind is passed along to tell equal
    // numbers apart.
    registerOne(backgroundPath(type), MapTypes::bgTypeName(type), Kind::BACKGROUND, type);
  }
  for (int type = 0; type < MapTypes::LANE_TYPE_COUNT; ++type) {
    registerOne(lanePath(type), MapTypes::laneTypeName(type), Kind::LANE, type);
  }
}
