// What the versus info panel of the in-game screen shows: both players' names and win
// rates, and the link figure of each side. The opponent's link is checked once a second
// against the host's link figure (GameManager's pingDelayTime); against the computer it
// is always good. The panel calls onShown(), update() each displayed frame while shown
// and onHidden(), and draws the texts and link states it reads here.
#pragma once

#include <string>

class VersusInfo {
 public:
  /// Seconds between two looks at the link figure.
  static constexpr float LINK_CHECK_SECONDS = 1.0f;
  /// A link figure below this is a good link (the relay's unit: 5 ms of round trip).
  static constexpr int GOOD_LINK_BELOW = 20;

  /// "WIN%\n{w}%": w = wins / played x 100, rounded; 0 when nothing was played yet.
  static std::string winRateText(int wins, int played);

  void onShown();
  void update(float deltaSeconds);
  void onHidden() { _shown = false; }

  const std::string& myName() const { return _myName; }
  const std::string& enemyName() const { return _enemyName; }
  const std::string& myWinrate() const { return _myWinrate; }
  const std::string& enemyWinrate() const { return _enemyWinrate; }
  /// The link images: true shows the good-link sprite.
  bool myNetworkOk() const { return true; }
  bool enemyNetworkOk() const { return _enemyNetworkOk; }

 private:
  void checkLink();

  bool _shown = false;
  float _sinceCheck = 0.0f;
  std::string _myName;
  std::string _enemyName;
  std::string _myWinrate;
  std::string _enemyWinrate;
  bool _enemyNetworkOk = true;
};
