#include "match/headless/scripted_pin_rack.h"

#include "profile/game_manager.h"

int ScriptedPinRack::organizationPin(int& clearCount) {
  // Every pin that is down is hidden and counted, as a real rack does after settling.
  for (int pin = 0; pin < 10; ++pin) {
    if (((_standing >> pin) & 1) == 0) ++clearCount;
  }
  return _standing;
}

void ScriptedPinRack::setPinInfo() {
  if (_firstPinNumber != 1) return;  // the versus report covers the ten-pin rack
  auto& info = GameManager::Instance()._sendPinInfo;
  for (int pin = 0; pin < 10; ++pin) {
    info[static_cast<std::size_t>(pin)] = GameManager::PIN_INFO{0.0f, ((_standing >> pin) & 1) != 0};
  }
}
