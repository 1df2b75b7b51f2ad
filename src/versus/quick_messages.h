// The quick messages of a versus match: eight canned messages (ids 0..7, shown as
// icons). A button sends its message once per 10 s: it shows at once as the player's
// own and goes to the opponent; a received one shows as the opponent's. Shown messages
// stack one row apart on a strip that scrolls up so the newest sits in the same place,
// and each disappears after 3 s; hidden ones are kept and reused.
//
// The message box of the in-game screen calls press() from its buttons, update() each
// displayed frame, and draws shown() on a strip at stripY(). Times are game seconds.
#pragma once

#include <functional>
#include <vector>

class QuickMessages {
 public:
  static constexpr int MESSAGE_COUNT = 8;
  static constexpr float MESSAGE_HEIGHT = 107.0f;      ///< one row on the strip
  static constexpr float LIMIT_SECONDS = 3.0f;         ///< a message's time on screen
  static constexpr float BUTTON_COOLDOWN_SECONDS = 10.0f;
  static constexpr float SCROLL_SPEED = 320.0f;        ///< strip units per second

  /// One message box; `slot` is the box's number, kept while it is reused.
  struct MessageBox {
    int slot = 0;
    int type = 0;
    bool isMyMessage = true;
    float y = 0.0f;     ///< place on the strip
    float time = 0.0f;  ///< seconds shown
  };

  /// `send` puts a message on the wire (the versus exchange's quick message).
  explicit QuickMessages(std::function<void(int type)> send);

  /// The button of message `type` at game time `now`; false (nothing sent) while the
  /// button waits out its 10 s or for an id that is no message.
  bool press(int type, double now);
  /// Whether the button of `type` can be pressed at `now`.
  bool isButtonInteractive(int type, double now) const;

  /// Shows a message; an id outside 0..7 is not shown.
  void createMessageBox(int type, bool isMyMessage);
  /// Takes at most one received id from the opponent's queue, ages and hides messages,
  /// scrolls the strip.
  void update(float deltaSeconds);

  const std::vector<MessageBox>& shown() const { return _enabledMessageBox; }
  std::size_t keptForReuse() const { return _disabledMessageBox.size(); }
  float stripY() const { return _stripY; }
  int createdMessage() const { return _createdMessage; }

 private:
  void removedMessageBox(std::size_t index);

  std::function<void(int)> _send;
  std::vector<double> _lastMessagingTime = std::vector<double>(MESSAGE_COUNT, -1.0);
  std::vector<MessageBox> _enabledMessageBox;
  std::vector<MessageBox> _disabledMessageBox;
  int _createdMessage = 0;
  int _slots = 0;
  float _stripY = 0.0f;
};
