#include "ui/hud/match_autoplay.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {
constexpr const char* BOWLER = "AutoBowler";
}  // namespace

void MatchAutoplay::set(bool on) {
  _on = on;
  if (Engine::hasCurrent()) applyTo(Engine::current().activeScene());
}

void MatchAutoplay::applyTo(Scene& scene) {
  // The bowler may be inactive: look among all objects, not only the active ones.
  for (const auto& object : scene.objects()) {
    if (object->name() == BOWLER && !object->isDestroyed()) object->setActive(_on);
  }
}
