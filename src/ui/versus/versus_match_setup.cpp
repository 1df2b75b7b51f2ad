/*
 * Creates the scene objects a versus match needs in two steps, since the timer comes before the
 * match and the exchange takes the finished Game by reference.
 */
#include "ui/versus/versus_match_setup.h"

#include "match/game.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "profile/game_manager.h"
#include "ui/versus/versus_match_popups.h"
#include "versus/multi_timer.h"
#include "versus/versus_exchange.h"

namespace {
bool isVersus() { return GameManager::Instance().gameMode == GameManager::GameModeType::MULTI; }
}  // namespace

MatchTurnTimer* VersusMatchSetup::addTurnTimer(Scene& scene) {
  if (!isVersus()) return nullptr;
  return &scene.createObject("MultiTimer").addComponent<MultiTimer>([] {
    // The game is looked up when time runs out, not when the timer is made; with no game the skip
    // does nothing.
    if (Game* game = Game::Instance()) game->skipRound();
  });
}

void VersusMatchSetup::attach(Scene& scene, Game& game, MatchPopups& popups) {
  if (!isVersus()) return;
  auto& exchange = scene.createObject("VersusExchange").addComponent<VersusExchange>(game);
  auto& versusPopups = scene.createObject("VersusPopups").addComponent<VersusMatchPopups>(popups);
  game.setVersusParts(&exchange, &versusPopups);
}
