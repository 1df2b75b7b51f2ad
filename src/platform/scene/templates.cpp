/*
 * Maps paths to builder functions in one program-wide table; instantiating looks up the path and
 * runs its builder.
 */
#include "platform/scene/templates.h"

#include <unordered_map>

#include "platform/scene/game_object.h"

namespace {
std::unordered_map<std::string, Templates::Builder>& registry() {
  // Created on first use, so static initialisers elsewhere can register templates in any order.
  static std::unordered_map<std::string, Templates::Builder> builders;
  return builders;
}
}  // namespace

void Templates::add(const std::string& path, Builder builder) { registry()[path] = std::move(builder); }

bool Templates::exists(const std::string& path) { return registry().count(path) != 0; }

GameObject* Templates::instantiate(const std::string& path, Scene& scene, Transform* parent) {
  auto it = registry().find(path);
  if (it == registry().end()) return nullptr;
  return &it->second(scene, parent);
}
