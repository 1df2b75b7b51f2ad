#include "window/window_versus.h"

#include "match/game.h"
#include "platform/host/desktop_host.h"
#include "platform/net/net_address.h"
#include "services/adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/versus/invitation_code_popup.h"
#include "versus/versus_invites.h"

WindowVersus::WindowVersus(const AppOptions& options) {
  auto* host = dynamic_cast<DesktopHost*>(&HostBridge::current());
  if (host == nullptr) return;  // another host serves the versus side
  _versus = &host->versus();
  if (!options.relay.empty()) {
    if (auto relay = NetAddress::parse(options.relay)) _versus->setRelay(*relay);
  }
  _versus->setHostCode(options.inviteCode);
  _versus->codeRequested = [this] { showCodePopup(InvitationCodePopup::JOIN); };
  InvitationCodePopup::Link& link = InvitationCodePopup::link();
  link.inviteCode = [this] { return _versus->inviteCode(); };
  link.failure = [this] { return _versus->failure(); };
  link.join = [this](const std::string& code) {
    _versus->setJoinCode(code);
    VersusInvites::joinMatch();
    // The next "join a match" asks again rather than retrying this code.
    _versus->setJoinCode("");
  };
}

void WindowVersus::showCodePopup(int mode) {
  if (Game::Instance() != nullptr) return;  // the match has begun; nothing covers it
  UIScreen* top = UIManager::Instance().topPopup();
  if (top != nullptr && top->gameObject().name() == InvitationCodePopup::NAME) return;
  UIManager::Instance().showPopup(InvitationCodePopup::NAME, mode, false);
}

void WindowVersus::update() {
  Adapter::Instance().pumpHost();
  if (_versus == nullptr) return;
  // A hosted room is open: its code is shown to be passed on.
  const RelayClient* room = _versus->link();
  if (room != nullptr && room->state() == RelayClient::State::WAITING && room->code() != _shownRoom) {
    _shownRoom = room->code();
    showCodePopup(InvitationCodePopup::HOST);
  }
  if (room == nullptr || room->state() == RelayClient::State::ENDED || room->state() == RelayClient::State::FAILED) {
    _shownRoom.clear();
  }
  // A request that failed away from the code popup is told on it.
  const std::string failure = _versus->failure();
  if (!failure.empty() && failure != _shownFailure) showCodePopup(InvitationCodePopup::HOST);
  _shownFailure = failure;
}
