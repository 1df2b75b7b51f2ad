#include "lane/finish_line.h"

#include "match/match_ball.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

void FinishLine::onTriggerExit(Collider& other) {
  const int layer = other.gameObject().layer();
  if (layer != Layers::BALL && layer != Layers::GHOST_BALL && layer != Layers::MULTI_BALL) return;
  Log::debug("finish line trigger exit");
  if (_events != nullptr) _events->onFinishLine();
}
