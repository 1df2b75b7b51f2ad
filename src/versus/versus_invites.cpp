#include "versus/versus_invites.h"

#include "profile/game_manager.h"
#include "services/adapter.h"

namespace VersusInvites {

namespace {
void ask(MESSAGE message) {
  GameManager& manager = GameManager::Instance();
  manager.bettingPrice = 0;  // a match among friends is played for nothing
  Adapter::Instance().send(message, manager.myMultiInfo());
}
}  // namespace

void hostMatch() { ask(MESSAGE::SHOW_INVITE); }
void joinMatch() { ask(MESSAGE::SHOW_INVITATION); }

}  // namespace VersusInvites
