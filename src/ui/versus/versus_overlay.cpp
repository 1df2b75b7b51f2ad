/*
 * Mirrors the match state onto the overlay's widgets by polling: each update advances the info and
 * message models by the frame's time step, then copies their values and the turn timer's into
 * widgets looked up in awake. Button presses go the other way, into the message model, which
 * decides whether a press counts. Widget pointers may be null, so the show methods check them
 * before use. A static pointer to the enabled overlay lets closeMessageBox work without an
 * instance.
 */
#include "ui/versus/versus_overlay.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "profile/game_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/versus/named_rows.h"
#include "ui/versus/versus_look.h"
#include "versus/multi_timer.h"
#include "versus/versus_exchange.h"

namespace {
constexpr float ROW_WIDTH = 150.0f;
constexpr float ROW_HEIGHT = 96.0f;
constexpr glm::vec4 MY_MESSAGE{0.149f, 0.776f, 1.0f, 1.0f};
constexpr glm::vec4 ENEMY_MESSAGE{0.949f, 0.239f, 0.31f, 1.0f};
}  // namespace

VersusOverlay* VersusOverlay::install(Scene& scene) {
  if (GameManager::Instance().gameMode != GameManager::GameModeType::MULTI) return nullptr;
  UIScreen* screen = UIManager::Instance().instantiate(NAME, false);
  // The cast gives null when no screen was made or the name is bound to another class, so callers
  // must expect null even in versus mode. A screen made in a different scene is only logged and
  // still returned.
  auto* overlay = dynamic_cast<VersusOverlay*>(screen);
  if (overlay != nullptr && &overlay->gameObject().scene() != &scene) Log::warning("versus overlay: made outside its match scene");
  return overlay;
}

// The message model gets the sending function here, which is why sendMessage never calls the
// exchange itself.
VersusOverlay::VersusOverlay() : _messages([](int type) { VersusExchange::sendQuickMessage(type); }) {}

void VersusOverlay::findSide(Side& side, const std::string& prefix) {
  side.flag = part<Image>(prefix + "/flag");
  side.name = part<Text>(prefix + "/name");
  side.winrate = part<Text>(prefix + "/winrate");
  side.link = part<Image>(prefix + "/link");
}

void VersusOverlay::awake() {
  findSide(_my, "info/my");
  findSide(_enemy, "info/enemy");
  _timerPanel = element("timer");
  _timerRing = part<Image>("timer");
  _timerText = part<Text>("timer/time");
  _alert = element("timer/alert");
  _messageBox = element("messageBox");
  // Buttons are pushed in type order, so the index in _messageButtons is the message type;
  // showMessages relies on this, and a null entry still has to keep its slot.
  for (int type = 0; type < QuickMessages::MESSAGE_COUNT; ++type) {
    _messageButtons.push_back(
        NamedRows::onButton(gameObject(), "sendMessage/" + std::to_string(type), [this, type] { sendMessage(type); }));
  }
  onButton("showMessageBox", [this] { showMessageBox(); });
  _strip = element("messages/strip");
  // The timer object must be in the scene before this runs, because the lookup is not repeated.
  // Without it _timer stays null and the timer panel is kept hidden.
  if (GameObject* found = gameObject().scene().find("MultiTimer")) _timer = found->getComponent<MultiTimer>();
}

void VersusOverlay::onEnable() {
  _shownOverlay = this;
  _info.onShown();
  // The tray starts closed on each showing. It is switched off directly, so onMessageBox is not
  // told.
  if (_messageBox != nullptr) _messageBox->setActive(false);
  showInfo();
  showTimer();
}

void VersusOverlay::onDisable() {
  // Another overlay may have been enabled in the meantime and taken the pointer; clearing it then
  // would cut that one off from closeMessageBox.
  if (_shownOverlay == this) _shownOverlay = nullptr;
  _info.onHidden();
}

void VersusOverlay::update() {
  // The overlay stays in front of the in-game screen, whichever was made first.
  if (gameObject().transform().parent() != nullptr) gameObject().transform().setAsLastSibling();
  // Both models advance before anything is drawn, so the widgets show this frame's values and not
  // the last one's.
  _info.update(Time::deltaTime());
  _messages.update(Time::deltaTime());
  showInfo();
  showTimer();
  showMessages();
}

void VersusOverlay::showMessageBox() {
  playButtonSound();
  setMessageBoxOpen(!messageBoxOpen());
}

void VersusOverlay::sendMessage(int type) {
  // A refused press makes no sound and leaves the tray open. An accepted one closes it through
  // setMessageBoxOpen, so the listener hears of it, and redraws at once instead of waiting for the
  // next update.
  if (!_messages.press(type, Time::time())) return;
  playButtonSound();
  setMessageBoxOpen(false);
  showMessages();
}

bool VersusOverlay::messageBoxOpen() const { return _messageBox != nullptr && _messageBox->activeSelf(); }

// Listeners are told after the box has changed, so messageBoxOpen() already gives the new state
// inside the callback. Without a box nothing is told.
void VersusOverlay::setMessageBoxOpen(bool open) {
  if (_messageBox == nullptr) return;
  _messageBox->setActive(open);
  if (onMessageBox) onMessageBox(open);
}

void VersusOverlay::closeMessageBox() {
  if (_shownOverlay != nullptr && _shownOverlay->_messageBox != nullptr) _shownOverlay->_messageBox->setActive(false);
}

void VersusOverlay::showInfo() {
  const GameManager& manager = GameManager::Instance();
  // Comparing first spares a setText on each frame in which the value has not changed.
  auto show = [](Text* text, const std::string& value) {
    if (text != nullptr && text->text != value) text->setText(value);
  };
  VersusLook::showFlag(_my.flag, GameManager::Instance().myNational());
  VersusLook::showFlag(_enemy.flag, manager.enemyNational);
  // The player's own name is a fixed localization id, while the opponent's can be a real name, so
  // showEnemyName has to choose between text and id.
  if (_my.name != nullptr) _my.name->localizationId = "806";
  VersusLook::showEnemyName(_enemy.name, _info.enemyName());
  show(_my.winrate, _info.myWinrate());
  show(_enemy.winrate, _info.enemyWinrate());
  if (_my.link != nullptr) _my.link->color = _info.myNetworkOk() ? VersusLook::LINK_OK : VersusLook::LINK_BAD;
  if (_enemy.link != nullptr) _enemy.link->color = _info.enemyNetworkOk() ? VersusLook::LINK_OK : VersusLook::LINK_BAD;
}

void VersusOverlay::showTimer() {
  const bool shown = _timer != nullptr && _timer->isShown();
  if (_timerPanel != nullptr && _timerPanel->activeSelf() != shown) _timerPanel->setActive(shown);
  // Past this return _timer cannot be null, because shown is true only with a timer; the lines
  // below use it unchecked.
  if (!shown) return;
  // With the 20 s limit and the 5 s warning this turns true once 15 s are counted; the alert
  // element and the ring's colour switch in the same frame.
  const bool alert = _timer->isAlertShown();
  if (_timerText != nullptr && _timerText->text != _timer->timeText()) _timerText->setText(_timer->timeText());
  if (_alert != nullptr && _alert->activeSelf() != alert) _alert->setActive(alert);
  if (_timerRing != nullptr) _timerRing->color = alert ? VersusLook::TIMER_ALERT : VersusLook::TIMER;
}

void VersusOverlay::showMessages() {
  const double now = Time::time();
  for (int type = 0; type < QuickMessages::MESSAGE_COUNT; ++type) {
    if (Button* button = _messageButtons[static_cast<std::size_t>(type)]) {
      button->interactable = _messages.isButtonInteractive(type, now);
    }
  }
  if (_strip == nullptr) return;
  // The whole strip moves by one offset: 0 when stripY equals the message height, and minus one
  // message height when stripY is 0.
  if (auto* rect = _strip->getComponent<RectTransform>()) rect->anchoredPosition = {0.0f, _messages.stripY() - QuickMessages::MESSAGE_HEIGHT};
  // Hiding all rows first and then switching on those with a shown box makes a row vanish once its
  // message is gone.
  for (GameObject* row : _rows) row->setActive(false);
  for (const QuickMessages::MessageBox& box : _messages.shown()) {
    GameObject& row = rowFor(box.slot);
    row.setActive(true);
    if (auto* rect = row.getComponent<RectTransform>()) {
      // Own messages stand on the left, the opponent's a little to the right.
      rect->anchoredPosition = {box.isMyMessage ? 0.0f : 40.0f, box.y};
    }
    if (auto* bg = row.getComponent<Image>()) bg->color = box.isMyMessage ? MY_MESSAGE : ENEMY_MESSAGE;
    // The icon table is indexed without a check, so the type must lie between 0 and MESSAGE_COUNT
    // - 1.
    if (auto* icon = UiBuilder::findComponent<Image>(row, "icon")) icon->setSprite(MESSAGE_ICONS[box.type]);
  }
}

// Creates rows up to the slot and keeps them for reuse: slot 2 on an empty list makes message/0,
// message/1 and message/2. The slot must not be negative, and _strip must be non-null, as the
// caller has checked.
GameObject& VersusOverlay::rowFor(int slot) {
  while (static_cast<int>(_rows.size()) <= slot) {
    Scene& scene = gameObject().scene();
    GameObject& row = UiBuilder::element(scene, &_strip->transform(), "message/" + std::to_string(_rows.size()));
    row.getComponent<RectTransform>()->place({0.0f, 1.0f}, {0.0f, 0.0f}, {ROW_WIDTH, ROW_HEIGHT});
    auto& bg = row.addComponent<Image>();
    bg.setSprite("panel/round");
    bg.type = Image::Type::SLICED;
    bg.raycastTarget = false;
    GameObject& icon = UiBuilder::element(scene, &row.transform(), "icon");
    icon.getComponent<RectTransform>()->place({0.5f, 0.5f}, {0.0f, 0.0f}, {76.0f, 76.0f});
    auto& picture = icon.addComponent<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    _rows.push_back(&row);
  }
  return *_rows[static_cast<std::size_t>(slot)];
}
