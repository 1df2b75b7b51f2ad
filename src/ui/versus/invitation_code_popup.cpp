#include "ui/versus/invitation_code_popup.h"

#include <cstring>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/adapter.h"
#include "ui/versus/named_rows.h"

InvitationCodePopup::Link& InvitationCodePopup::link() {
  static Link instance;
  return instance;
}

void InvitationCodePopup::awake() {
  _title = part<Text>("panel/title");
  _description = part<Text>("panel/description");
  _codeText = part<Text>("panel/codeBox/code");
  _status = part<Text>("panel/status");
  _keys = element("panel/keys");
  _panel = part<RectTransform>("panel");
  for (const char* letter = CODE_LETTERS; *letter != '\0'; ++letter) {
    const char key = *letter;
    NamedRows::onButton(gameObject(), std::string("typeCode/") + key, [this, key] {
      playButtonSound();
      typeCode(key);
    });
  }
  _btnDelete = onButton("deleteCode", [this] {
    playButtonSound();
    deleteCode();
  });
  _btnJoin = onButton("joinMatch", [this] {
    playButtonSound();
    joinMatch();
  });
  onButton("close", [this] { close(); });
}

// The manager tells the extra value after the popup is shown: both start the form over.
void InvitationCodePopup::setExtraValue(int extraValue) {
  _mode = extraValue == JOIN ? JOIN : HOST;
  prepare();
}

void InvitationCodePopup::onEnable() { prepare(); }

void InvitationCodePopup::prepare() {
  _code.clear();
  _waiting = _mode == HOST;
  // Joining, an earlier try's failure is not news; hosting, it is why the popup opened.
  _shownFailure = _mode == JOIN && link().failure ? link().failure() : std::string();
  if (_title != nullptr) _title->localizationId = _mode == HOST ? "212" : "213";
  if (_description != nullptr) _description->localizationId = _mode == HOST ? "808" : "809";
  refresh();
}

void InvitationCodePopup::update() {
  if (_mode == HOST && link().inviteCode) _code = link().inviteCode();
  refresh();
}

void InvitationCodePopup::typeCode(char letter) {
  if (_mode != JOIN || _waiting || _code.size() >= MAX_CODE_LENGTH) return;
  if (std::strchr(CODE_LETTERS, letter) == nullptr || letter == '\0') return;
  _code.push_back(letter);
  forgetFailure();
  refresh();
}

void InvitationCodePopup::deleteCode() {
  if (_mode != JOIN || _waiting || _code.empty()) return;
  _code.pop_back();
  forgetFailure();
  refresh();
}

// A mended code is a new try: the last one's failure is no longer said.
void InvitationCodePopup::forgetFailure() { _shownFailure = link().failure ? link().failure() : std::string(); }

void InvitationCodePopup::joinMatch() {
  if (_mode != JOIN || _waiting || _code.size() < MIN_CODE_LENGTH || !link().join) return;
  forgetFailure();  // a failure of an earlier try is not this one's
  _waiting = true;
  link().join(_code);
  refresh();
}

void InvitationCodePopup::close() {
  // Whoever waits in a room leaves it; the friend's side hears the opponent is gone.
  if (_waiting) Adapter::Instance().send(MESSAGE::LEFT_ROOM);
  _waiting = false;
  UIScreen::close();
}

void InvitationCodePopup::refresh() {
  const std::string failure = link().failure ? link().failure() : std::string();
  const bool failed = !failure.empty() && failure != _shownFailure;
  if (failed && _mode == JOIN) _waiting = false;  // the player may correct the code and try again
  if (_codeText != nullptr) {
    const std::string shown = _code.empty() ? std::string(_mode == HOST ? "…" : "") : _code;
    if (_codeText->text != shown) _codeText->setText(shown);
  }
  if (_status != nullptr) {
    const char* id = failed ? "31" : (_waiting ? "804" : "");
    if (_status->localizationId != id) {
      _status->setText("");
      _status->localizationId = id;
    }
  }
  if (_keys != nullptr) _keys->setActive(_mode == JOIN);
  // Hosting shows only the code: the card ends below it.
  if (_panel != nullptr) _panel->sizeDelta.y = _mode == JOIN ? JOIN_HEIGHT : HOST_HEIGHT;
  if (_btnDelete != nullptr) {
    _btnDelete->gameObject().setActive(_mode == JOIN);
    _btnDelete->interactable = !_waiting && !_code.empty();
  }
  if (_btnJoin != nullptr) {
    _btnJoin->gameObject().setActive(_mode == JOIN);
    _btnJoin->interactable = !_waiting && _code.size() >= MIN_CODE_LENGTH;
  }
}
